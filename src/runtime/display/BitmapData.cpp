/*
 * Holds pixels in a cairo image surface and lets callers draw, fill, copy, tint and read them.
 * After painting, the writing methods report through changedWithin, which grows the inked area,
 * raises the revision and invalidates the attached viewers. The inked area is a rectangle outside
 * which the pixels are transparent, and Bitmap clips its painting to it. dispose drops the surface
 * early; from then on the pixel methods return at once.
 */
#include "runtime/display/BitmapData.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/RenderState.h"

namespace rt {
namespace {
void setArgb(cairo_t* cr, std::uint32_t argb) {
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                        ((argb >> 24) & 0xFF) / 255.0);
}
}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillArgb)
    : width_(std::max(0, width)), height_(std::max(0, height)), transparent_(transparent) {
  surface_ = cairo_image_surface_create(transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width_, height_);
  ++live_;
  ++liveUndisposed_;
  // Opaque pixels show even when they are zero, so the whole bitmap counts as inked from the
  // start.
  if (!transparent) ink_ = rect();
  if (fillArgb != 0) fillRect(rect(), fillArgb);  // a new image surface is all zero already
}

BitmapData::~BitmapData() {
  --live_;
  // dispose has already lowered liveUndisposed_ when the surface is gone, while live_ counts the
  // object itself.
  if (surface_) {
    cairo_surface_destroy(surface_);
    --liveUndisposed_;
  }
}

// Takes over the caller's reference: an ARGB32 image surface is kept as it is, any other kind is
// copied and then destroyed. The swap of surfaces leaves the constructor's counts right.
std::shared_ptr<BitmapData> BitmapData::fromSurface(cairo_surface_t* surface) {
  auto data = std::make_shared<BitmapData>(0, 0, true, 0);
  cairo_surface_destroy(data->surface_);
  if (cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
      cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32) {
    data->surface_ = surface;
  } else {
    double x1, y1, x2, y2;
    cairo_t* probe = cairo_create(surface);
    // A fresh context's clip gives the extent of a surface that need not start at 0,0. From (10,
    // 20) to (110, 70) makes a 100 by 50 image, and the shift by (-10, -20) below moves the
    // content to its corner.
    cairo_clip_extents(probe, &x1, &y1, &x2, &y2);
    cairo_destroy(probe);
    data->surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(x2 - x1), int(y2 - y1));
    cairo_t* cr = cairo_create(data->surface_);
    cairo_set_source_surface(cr, surface, -x1, -y1);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  data->width_ = cairo_image_surface_get_width(data->surface_);
  data->height_ = cairo_image_surface_get_height(data->surface_);
  data->ink_ = data->rect();
  return data;
}

void BitmapData::changed() { changedWithin(rect()); }

// Ink grows as one bounding rectangle: 0,0 to 10,10 joined with 50,50 to 60,60 becomes 0,0 to
// 60,60. It must never be too small, or Bitmap would cut off visible pixels; too large merely
// costs painting time.
void BitmapData::changedWithin(const Rectangle& area) {
  ink_ = ink_.unite(area.intersection(rect()));
  ++revision_;
  for (Bitmap* b : viewers_) b->invalidate();
}

void BitmapData::attach(Bitmap* b) { viewers_.push_back(b); }
// Removes all entries for b, so a viewer attached twice is gone after one call.
void BitmapData::detach(Bitmap* b) { std::erase(viewers_, b); }

void BitmapData::draw(DisplayObject& source, const Matrix& matrix, const ColorTransform* colorTransform,
                      StageQuality quality, const std::optional<Rectangle>& clip) {
  // A matrix without an inverse would put the cairo context into an error state.
  if (!surface_ || !matrix.isInvertible()) return;
  cairo_t* cr = cairo_create(surface_);
  // Set before the matrix, so the clip is in this bitmap's pixels and not in the source's
  // coordinates.
  if (clip) {
    cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
    cairo_clip(cr);
  }
  cairo_set_matrix(cr, &matrix.cairo());
  RenderState state;
  state.quality = quality;
  const bool tinted = colorTransform && !colorTransform->isIdentity();
  // The group collects the source alone, so the tint leaves the pixels already in the bitmap
  // untouched.
  if (tinted) cairo_push_group(cr);
  source.renderUntransformed(cr, state);
  if (tinted) {
    cairo_pattern_t* group = cairo_pop_group(cr);
    cairo_surface_t* s = nullptr;
    cairo_pattern_get_surface(group, &s);
    cairo_surface_t* image = cairo_surface_map_to_image(s, nullptr);
    colorTransform->applyToSurface(image);
    // Puts the tinted pixels back into the group's surface, which has to happen before the group
    // is painted.
    cairo_surface_unmap_image(s, image);
    cairo_set_source(cr, group);
    cairo_paint(cr);
    cairo_pattern_destroy(group);
  }
  cairo_destroy(cr);
  cairo_surface_mark_dirty(surface_);
  // The margin covers neighbouring pixels that a clip edge between two pixels partly touches.
  changedWithin(clip ? clip->inflated(1, 1) : rect());
}

void BitmapData::drawBitmap(const BitmapData& source, const Matrix& matrix, bool smoothing) {
  if (!surface_ || !source.surface_ || !matrix.isInvertible()) return;
  cairo_t* cr = cairo_create(surface_);
  cairo_set_matrix(cr, &matrix.cairo());
  cairo_set_source_surface(cr, source.surface_, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_destroy(cr);
  changed();
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
  if (!surface_) return;
  cairo_t* cr = cairo_create(surface_);
  // Replaces pixels instead of blending, so a fill with alpha 0 clears them.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  // Opaque bitmaps force full alpha: 0x00FF0000 is filled as 0xFFFF0000.
  setArgb(cr, transparent_ ? argb : (argb | 0xFF000000));
  cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  cairo_fill(cr);
  cairo_destroy(cr);
  if (transparent_ && (argb >> 24) == 0) {
    // Clearing never adds ink; clearing all of it leaves none.
    const Rectangle all = rect();
    if (r.x <= 0 && r.y <= 0 && r.right() >= all.right() && r.bottom() >= all.bottom()) ink_ = {};
    // The empty area adds no ink but still raises the revision and redraws the viewers.
    changedWithin({});
    return;
  }
  changedWithin(r.inflated(1, 1));
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destPoint) {
  if (!surface_ || !source.surface_) return;
  cairo_t* cr = cairo_create(surface_);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  // Places the source so that the corner of sourceRect lands on destPoint: corner (30, 0) and
  // destination (5, 5) give the origin (-25, 5), and source pixel 30,0 falls on 5,5.
  cairo_set_source_surface(cr, source.surface_, destPoint.x - sourceRect.x, destPoint.y - sourceRect.y);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, destPoint.x, destPoint.y, sourceRect.width, sourceRect.height);
  cairo_fill(cr);
  cairo_destroy(cr);
  changedWithin(Rectangle{destPoint.x, destPoint.y, sourceRect.width, sourceRect.height}.inflated(1, 1));
}

void BitmapData::colorTransform(const Rectangle& r, const ColorTransform& ct) {
  if (!surface_) return;
  Rectangle area = r.intersection(rect());
  if (area.isEmpty()) return;
  // Shares this bitmap's pixels, so the transform works in place on the given area alone.
  cairo_surface_t* part = cairo_surface_create_for_rectangle(surface_, area.x, area.y, area.width, area.height);
  cairo_surface_t* image = cairo_surface_map_to_image(part, nullptr);
  ct.applyToSurface(image);
  cairo_surface_unmap_image(part, image);
  cairo_surface_destroy(part);
  changed();
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // Finishes pending cairo drawing before the memory is read directly.
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface_))[x];
  std::uint32_t a = transparent_ ? p >> 24 : 255;
  if (a == 0) return 0;
  // cairo stores colours multiplied by alpha; this divides it out again, rounding to nearest: 64
  // at alpha 128 gives (16320 + 64) / 128 = 128. The cap holds the result within one byte.
  auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Going through fillRect leaves the multiplying by alpha to cairo and reports the change.
  fillRect({double(x), double(y), 1, 1}, argb);
}

void BitmapData::dispose() {
  if (!surface_) return;
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  --liveUndisposed_;
  width_ = height_ = 0;
  // Comes after surface and size are cleared, so viewers redraw without the picture.
  changed();
}

}  // namespace rt
