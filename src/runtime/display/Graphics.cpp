/*
 * Records drawing commands and replays them through cairo to draw, measure and hit-test. Commands
 * collect in parts, each holding a copy of the fill and line in force when it began; a style
 * change closes the part and the next command opens another. render(), bounds() and hitTest()
 * share replayPath(), so they work on the same geometry. The measured bounds stay cached until
 * changed() drops them.
 */
#include "runtime/display/Graphics.h"

#include <cmath>

#include "runtime/display/DisplayObject.h"

namespace rt {
namespace {
constexpr double kPi = 3.14159265358979323846;

void rgba(cairo_t* cr, std::uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

// A quarter ellipse around (cx, cy) with radii (rx, ry) from angle a0 to a1.
void ellipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double a0, double a1) {
  // Scaling by zero would put the cairo context into an error state. When both radii of a rounded
  // rectangle are zero, the four centres are its corners, and these lines draw a plain rectangle.
  if (rx <= 0 || ry <= 0) {
    cairo_line_to(cr, cx, cy);
    return;
  }
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, a0, a1);
  // The path keeps its shape after the restore, while a later stroke is not stretched by the
  // ellipse's scale.
  cairo_restore(cr);
}

// Scratch context for measuring and hit testing paths.
cairo_t* scratch() {
  // One pixel is enough, since path extents and in-fill tests ignore the surface size. The context
  // is shared, so users start with a new path and clear it when done.
  static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  static cairo_t* cr = cairo_create(surface);
  return cr;
}
}  // namespace

void Graphics::changed() {
  bounds_.reset();
  if (owner_) owner_->invalidate();
}

void Graphics::clear() {
  parts_.clear();
  fill_.reset();
  line_.reset();
  open_ = false;
  // Forgetting the pen makes a following lineTo() start from (0, 0).
  penSet_ = false;
  changed();
}

void Graphics::startPart() {
  parts_.push_back({fill_, line_, {}});
  // Carries an outline on across a style change: after a line to (10, 0) and a new lineStyle(),
  // lineTo(10, 10) records a move to (10, 0) and then the line.
  if (penSet_) parts_.back().path.push_back({Op::Move, {penX_, penY_}});
  open_ = true;
}

Graphics::Part& Graphics::current() {
  // Parts open on the first command, so several style changes in a row leave no empty parts.
  if (!open_) startPart();
  return parts_.back();
}

void Graphics::add(PathOp op) {
  current().path.push_back(op);
  changed();
}

void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha, CapsStyle caps) {
  if (std::isnan(thickness)) {
    lineStyle();
    return;
  }
  line_ = Line{thickness, rgb, alpha, caps};
  // Nothing drawn so far changes, so neither the bounds nor the owner is invalidated; that waits
  // for the next command.
  open_ = false;
}

void Graphics::lineStyle() {
  line_.reset();
  open_ = false;
}

void Graphics::beginFill(std::uint32_t rgb, double alpha) {
  Fill f;
  f.rgb = rgb, f.alpha = alpha;
  fill_ = f;
  open_ = false;
}

void Graphics::beginLinearGradientFill(const std::vector<std::uint32_t>& colors, const std::vector<double>& alphas,
                                       const std::vector<int>& ratios, const Matrix& box) {
  Fill f;
  f.gradient = true, f.colors = colors, f.alphas = alphas, f.ratios = ratios, f.box = box;
  fill_ = f;
  open_ = false;
}

void Graphics::endFill() {
  fill_.reset();
  open_ = false;
}

void Graphics::moveTo(double x, double y) {
  add({Op::Move, {x, y}});
  penX_ = x, penY_ = y, penSet_ = true;
}
void Graphics::lineTo(double x, double y) {
  if (!penSet_) moveTo(0, 0);
  add({Op::Line, {x, y}});
  // The pen moves only after add(), which may open a part that has to begin at the old position.
  penX_ = x, penY_ = y;
}
void Graphics::curveTo(double cx, double cy, double ax, double ay) {
  if (!penSet_) moveTo(0, 0);
  add({Op::Curve, {cx, cy, ax, ay}});
  penX_ = ax, penY_ = ay;
}
void Graphics::drawRect(double x, double y, double w, double h) { add({Op::Rect, {x, y, w, h}}); }
void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
  // A negative eh means the same corner size as ew.
  add({Op::RoundRect, {x, y, w, h, ew, eh < 0 ? ew : eh}});
}
void Graphics::drawCircle(double x, double y, double r) { add({Op::Ellipse, {x - r, y - r, 2 * r, 2 * r}}); }
void Graphics::drawEllipse(double x, double y, double w, double h) { add({Op::Ellipse, {x, y, w, h}}); }

void Graphics::replayPath(cairo_t* cr, const Part& part) {
  cairo_new_path(cr);
  for (const PathOp& p : part.path) {
    const double* v = p.v;
    switch (p.op) {
      case Op::Move: cairo_move_to(cr, v[0], v[1]); break;
      case Op::Line: cairo_line_to(cr, v[0], v[1]); break;
      case Op::Curve: {
        double x0 = v[2], y0 = v[3];
        // Without a current point the curve's end point serves as its start.
        if (cairo_has_current_point(cr)) cairo_get_current_point(cr, &x0, &y0);
        // Quadratic to cubic: control points two thirds of the way towards the quadratic one.
        cairo_curve_to(cr, x0 + 2.0 / 3 * (v[0] - x0), y0 + 2.0 / 3 * (v[1] - y0), v[2] + 2.0 / 3 * (v[0] - v[2]),
                       v[3] + 2.0 / 3 * (v[1] - v[3]), v[2], v[3]);
        break;
      }
      case Op::Rect: cairo_rectangle(cr, v[0], v[1], v[2], v[3]); break;
      case Op::RoundRect: {
        double x = v[0], y = v[1], w = v[2], h = v[3];
        // The corner sizes are full ellipse diameters, hence halved, and capped at half the side:
        // a size of 20 gives radius 10, but only 6 on a side of 12.
        double rx = std::min(std::abs(v[4]) / 2, std::abs(w) / 2), ry = std::min(std::abs(v[5]) / 2, std::abs(h) / 2);
        // Without a new sub-path, cairo would join the first arc to the preceding shape. Between
        // the four arcs that joining line is wanted, as it draws the straight sides.
        cairo_new_sub_path(cr);
        ellipseArc(cr, x + w - rx, y + ry, rx, ry, -kPi / 2, 0);
        ellipseArc(cr, x + w - rx, y + h - ry, rx, ry, 0, kPi / 2);
        ellipseArc(cr, x + rx, y + h - ry, rx, ry, kPi / 2, kPi);
        ellipseArc(cr, x + rx, y + ry, rx, ry, kPi, 3 * kPi / 2);
        cairo_close_path(cr);
        break;
      }
      case Op::Ellipse:
        cairo_new_sub_path(cr);
        ellipseArc(cr, v[0] + v[2] / 2, v[1] + v[3] / 2, v[2] / 2, v[3] / 2, 0, 2 * kPi);
        cairo_close_path(cr);
        break;
    }
  }
}

void Graphics::setFillSource(cairo_t* cr, const Fill& fill, double alpha) {
  if (!fill.gradient) {
    rgba(cr, fill.rgb, fill.alpha * alpha);
    return;
  }
  // The gradient runs along x from -819.2 to 819.2 in its own space, and the box matrix places
  // that span in the drawing.
  cairo_pattern_t* p = cairo_pattern_create_linear(-819.2, 0, 819.2, 0);
  for (std::size_t i = 0; i < fill.colors.size(); ++i) {
    std::uint32_t c = fill.colors[i];
    double a = i < fill.alphas.size() ? fill.alphas[i] : 1.0;
    // Missing ratios are spread evenly, so three colours land at 0, 0.5 and 1; the max avoids
    // dividing by zero for a single colour. Missing alphas count as opaque.
    double at = i < fill.ratios.size() ? fill.ratios[i] / 255.0 : double(i) / std::max<std::size_t>(1, fill.colors.size() - 1);
    cairo_pattern_add_color_stop_rgba(p, at, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                                      a * alpha);
  }
  // Cairo wants the matrix from user space to pattern space, which is the inverse of the box.
  cairo_pattern_set_matrix(p, &fill.box.inverted().cairo());
  cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so this one can go.
  cairo_pattern_destroy(p);
}

void Graphics::setLine(cairo_t* cr, const Line& line) {
  if (line.thickness > 0) {
    cairo_set_line_width(cr, line.thickness);
  } else {  // a hairline is one device pixel whatever the scale
    double dx = 1, dy = 0;
    // At a scale of 2 this gives a width of 0.5. The scratch context is unscaled, so there a
    // hairline counts as one unit.
    cairo_device_to_user_distance(cr, &dx, &dy);
    cairo_set_line_width(cr, std::hypot(dx, dy));
  }
  cairo_set_line_cap(cr, line.caps == CapsStyle::Round    ? CAIRO_LINE_CAP_ROUND
                         : line.caps == CapsStyle::Square ? CAIRO_LINE_CAP_SQUARE
                                                          : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

void Graphics::render(cairo_t* cr, const RenderState& state) const {
  if (parts_.empty()) return;
  cairo_save(cr);
  cairo_set_antialias(cr, state.antialias());
  // Overlapping shapes within one part cut holes; hitTest() sets the same rule so that clicks
  // agree with the drawing.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  for (const Part& part : parts_) {
    if (part.path.empty() || (!part.fill && !part.line)) continue;
    replayPath(cr, part);
    if (part.fill) {
      setFillSource(cr, *part.fill, state.alpha);
      // The path is kept for the stroke, which goes on top of the fill.
      cairo_fill_preserve(cr);
    }
    if (part.line) {
      setLine(cr, *part.line);
      rgba(cr, part.line->rgb, part.line->alpha * state.alpha);
      cairo_stroke_preserve(cr);
    }
  }
  // Cairo's save and restore do not cover the path, so it is cleared by hand.
  cairo_new_path(cr);
  cairo_restore(cr);
}

Rectangle Graphics::bounds() const {
  if (bounds_) return *bounds_;
  cairo_t* cr = scratch();
  Rectangle r;
  for (const Part& part : parts_) {
    if (part.path.empty() || (!part.fill && !part.line)) continue;
    replayPath(cr, part);
    double x1, y1, x2, y2;
    if (part.fill) {
      cairo_path_extents(cr, &x1, &y1, &x2, &y2);
      r = r.unite({x1, y1, x2 - x1, y2 - y1});
    }
    if (part.line) {
      // The line width must be set before the extents are taken, as they include the stroke's
      // thickness.
      setLine(cr, *part.line);
      cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
      r = r.unite({x1, y1, x2 - x1, y2 - y1});
    }
  }
  cairo_new_path(cr);
  bounds_ = r;
  return r;
}

bool Graphics::hitTest(double x, double y) const {
  cairo_t* cr = scratch();
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  bool hit = false;
  for (auto it = parts_.rbegin(); it != parts_.rend() && !hit; ++it) {
    if (it->path.empty()) continue;
    replayPath(cr, *it);
    // Only the geometry counts, so a fill with alpha 0 can still be hit.
    if (it->fill && cairo_in_fill(cr, x, y)) hit = true;
    if (!hit && it->line) {
      setLine(cr, *it->line);
      hit = cairo_in_stroke(cr, x, y);
    }
  }
  cairo_new_path(cr);
  return hit;
}

}  // namespace rt
