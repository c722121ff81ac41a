/*
 * Draws a shared BitmapData and stays registered with it as a viewer, so that a change of its
 * pixels invalidates this object. The constructor goes through setBitmapData, which moves the
 * registration from the old data to the new.
 */
#include "runtime/display/Bitmap.h"

#include <cmath>

namespace rt {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing) : smoothing_(smoothing) { setBitmapData(std::move(data)); }

Bitmap::~Bitmap() {
  // The data holds viewers as raw pointers and may outlive this object, so a viewer left behind
  // would be called after its end.
  if (data_) data_->detach(this);
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
  if (data == data_) return;
  if (data_) data_->detach(this);
  data_ = std::move(data);
  if (data_) data_->attach(this);
  invalidate();
}

void Bitmap::setSmoothing(bool v) {
  if (v == smoothing_) return;
  smoothing_ = v;
  invalidate();
}

Rectangle Bitmap::selfBounds() const {
  if (!data_) return {};
  return data_->rect();
}

void Bitmap::renderSelf(cairo_t* cr, const RenderState& state) {
  if (!data_ || !data_->surface()) return;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // On whole pixels without scaling, nearest is exact and the cheapest.
  const bool aligned = m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == std::floor(m.x0) &&
                       m.y0 == std::floor(m.y0);
  // Read after the surface check; an empty area means there is nothing to paint.
  const Rectangle& ink = data_->inkedArea();
  if (ink.isEmpty()) return;
  if (ink != data_->rect()) {
    // The rest is transparent: painting it changes nothing. The margin covers the smoothing.
    const Rectangle part = ink.inflated(2, 2);
    cairo_save(cr);
    cairo_rectangle(cr, part.x, part.y, part.width, part.height);
    cairo_clip(cr);
  }
  cairo_set_source_surface(cr, data_->surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), smoothing_ && !aligned ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
  if (state.alpha >= 1)
    cairo_paint(cr);
  else
    cairo_paint_with_alpha(cr, state.alpha);
  // Must test the same condition as the cairo_save above, so that saves and restores stay paired.
  if (ink != data_->rect()) cairo_restore(cr);
}

}  // namespace rt
