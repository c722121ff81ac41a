#pragma once
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/Rectangle.h"
#include "runtime/display/StageQuality.h"

namespace rt {

class Bitmap;
class DisplayObject;

// Pixels in a Cairo image surface: ARGB32 when transparent, RGB24 when opaque. Colours given to
// and taken from it are unpremultiplied 0xAARRGGBB. After dispose() it holds nothing (0 x 0) and
// every operation does nothing.
class BitmapData {
 public:
  BitmapData(int width, int height, bool transparent = true, std::uint32_t fillArgb = 0xFFFFFFFF);
  ~BitmapData();
  BitmapData(const BitmapData&) = delete;
  BitmapData& operator=(const BitmapData&) = delete;
  // Wraps a surface (takes its reference); it is converted to an image surface if need be.
  static std::shared_ptr<BitmapData> fromSurface(cairo_surface_t* surface);

  int width() const { return width_; }
  int height() const { return height_; }
  bool transparent() const { return transparent_; }
  Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }
  bool disposed() const { return surface_ == nullptr; }
  // How many objects exist right now, and how many of them still hold pixels: leak checks.
  static std::size_t liveCount() { return live_; }
  static std::size_t liveUndisposedCount() { return liveUndisposed_; }

  // Draws a display object (on or off the display) as if it stood at the origin transformed by
  // matrix, ignoring its own position, alpha and colour transform; quality low draws vector art
  // aliased, high and best anti-aliased.
  void draw(DisplayObject& source, const Matrix& matrix = {}, const ColorTransform* colorTransform = nullptr,
            StageQuality quality = StageQuality::High, const std::optional<Rectangle>& clip = std::nullopt);
  // Draws another bitmap's pixels; smoothing filters them when the matrix scales or turns.
  void drawBitmap(const BitmapData& source, const Matrix& matrix = {}, bool smoothing = false);
  void fillRect(const Rectangle& r, std::uint32_t argb);
  void copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destPoint);
  void colorTransform(const Rectangle& r, const ColorTransform& ct);
  std::uint32_t getPixel32(int x, int y) const;  // 0 outside
  void setPixel32(int x, int y, std::uint32_t argb);
  void dispose();

  cairo_surface_t* surface() const { return surface_; }
  // Bumped by every change; bitmaps showing this data redraw when it moves.
  std::uint64_t revision() const { return revision_; }
  // Call after drawing onto surface() directly.
  void changed();
  // Every pixel outside this box is fully transparent (the whole rect when that is not known):
  // bitmaps showing mostly empty data paint only this part.
  const Rectangle& inkedArea() const { return ink_; }

 private:
  friend class Bitmap;
  void attach(Bitmap* b);
  void detach(Bitmap* b);

  cairo_surface_t* surface_ = nullptr;
  int width_ = 0, height_ = 0;
  bool transparent_ = true;
  std::uint64_t revision_ = 1;
  std::vector<Bitmap*> viewers_;
  Rectangle ink_;
  // A change confined to area (pixel space).
  void changedWithin(const Rectangle& area);
  static inline std::size_t live_ = 0, liveUndisposed_ = 0;
};

}  // namespace rt
