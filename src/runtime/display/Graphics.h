#pragma once
#include <cairo.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/display/Matrix.h"
#include "runtime/display/Rectangle.h"
#include "runtime/display/RenderState.h"

namespace rt {

class DisplayObject;

enum class CapsStyle { Round, None, Square };

// Recorded vector drawing of a Shape or Sprite: fills (even-odd) and strokes, replayed on Cairo.
// A shape drawn between beginFill and endFill is filled; the line style strokes as it goes.
class Graphics {
 public:
  explicit Graphics(DisplayObject* owner = nullptr) : owner_(owner) {}

  void clear();
  // thickness 0 draws a hairline; NaN thickness (or calling lineStyle()) turns lines off.
  void lineStyle(double thickness, std::uint32_t rgb = 0, double alpha = 1.0, CapsStyle caps = CapsStyle::Round);
  void lineStyle();
  void beginFill(std::uint32_t rgb, double alpha = 1.0);
  // ratios 0..255 along the gradient box (see Matrix::gradientBox).
  void beginLinearGradientFill(const std::vector<std::uint32_t>& colors, const std::vector<double>& alphas,
                               const std::vector<int>& ratios, const Matrix& box);
  void endFill();

  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double controlX, double controlY, double anchorX, double anchorY);  // quadratic
  void drawRect(double x, double y, double w, double h);
  // Corners rounded with an ellipse of ellipseW x ellipseH (ellipseH defaults to ellipseW).
  void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH = -1);
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double w, double h);

  bool isEmpty() const { return parts_.empty(); }
  void render(cairo_t* cr, const RenderState& state) const;
  Rectangle bounds() const;  // fills and strokes, in local space
  bool hitTest(double x, double y) const;

 private:
  enum class Op { Move, Line, Curve, Rect, RoundRect, Ellipse };
  struct PathOp {
    Op op;
    double v[6];
  };
  struct Fill {
    bool gradient = false;
    std::uint32_t rgb = 0;
    double alpha = 1;
    std::vector<std::uint32_t> colors;
    std::vector<double> alphas;
    std::vector<int> ratios;
    Matrix box;
  };
  struct Line {
    double thickness = 0;
    std::uint32_t rgb = 0;
    double alpha = 1;
    CapsStyle caps = CapsStyle::Round;
  };
  struct Part {
    std::optional<Fill> fill;
    std::optional<Line> line;
    std::vector<PathOp> path;
  };

  Part& current();
  void startPart();
  void add(PathOp op);
  void changed();
  static void replayPath(cairo_t* cr, const Part& part);
  static void setFillSource(cairo_t* cr, const Fill& fill, double alpha);
  static void setLine(cairo_t* cr, const Line& line);

  DisplayObject* owner_;
  std::vector<Part> parts_;
  std::optional<Fill> fill_;
  std::optional<Line> line_;
  bool open_ = false;  // the last part still takes path ops
  double penX_ = 0, penY_ = 0;
  bool penSet_ = false;
  mutable std::optional<Rectangle> bounds_;
};

}  // namespace rt
