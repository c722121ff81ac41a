/*
 * Shows one art piece through a small cache of prerendered surfaces. renderSelf turns the current
 * cairo matrix into a scale key, cacheFor finds or renders the surface for that key, and the
 * result is painted scaled back into symbol units. hitTestSelf reads the alpha of the surface at
 * scale 1 from the same cache. Each surface has a border of kPad pixels, so both users must offset
 * by it.
 */
#include "runtime/art/SymbolArt.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {
constexpr int kPad = 1;  // a pixel of room for anti-aliased edges
constexpr double kMaxSide = 8192;
}  // namespace

SymbolArt::SymbolArt(std::shared_ptr<const SymbolDocument> document, std::string artId)
    : document_(std::move(document)), artId_(std::move(artId)) {
  bounds_ = document_->artBounds(artId_).value_or(Rectangle{});
  double left = std::floor(bounds_.x), top = std::floor(bounds_.y);
  cacheBox_ = {left, top, std::ceil(bounds_.right()) - left, std::ceil(bounds_.bottom()) - top};
}

SymbolArt::~SymbolArt() {
  for (const Cached& c : cache_) cairo_surface_destroy(c.surface);
}

// The returned pointer holds only until the next call, which may reorder, shrink or grow the
// vector.
const SymbolArt::Cached* SymbolArt::cacheFor(int key) const {
  auto it = std::find_if(cache_.begin(), cache_.end(), [&](const Cached& c) { return c.key == key; });
  if (it != cache_.end()) {
    // Moves the hit to the back, so the front stays the least recently used and the one to drop.
    std::rotate(it, it + 1, cache_.end());
    return &cache_.back();
  }
  if (cache_.size() >= kKept) {
    cairo_surface_destroy(cache_.front().surface);
    cache_.erase(cache_.begin());
  }
  double scale = static_cast<double>(key) / kSteps;
  // Key 24 means scale 1.5: a box 101 wide gives ceil(151.5) + 2 = 154 pixels.
  int w = static_cast<int>(std::ceil(cacheBox_.width * scale)) + 2 * kPad;
  int h = static_cast<int>(std::ceil(cacheBox_.height * scale)) + 2 * kPad;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_translate(cr, kPad, kPad);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -cacheBox_.x, -cacheBox_.y);
  document_->renderArt(cr, artId_);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cache_.push_back({key, surface});
  return &cache_.back();
}

void SymbolArt::renderSelf(cairo_t* cr, const RenderState& state) {
  if (bounds_.isEmpty()) return;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  double scale = std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
  double side = std::max(cacheBox_.width, cacheBox_.height);
  // Limits the longer side to roughly 8192 pixels: with a side of 1024 the scale stops at 8, and
  // larger views stretch the surface.
  scale = std::min(scale, kMaxSide / side);
  // Rounding up keeps the surface at least as fine as the scale asked for: 1.03 * 16 = 16.48 gives
  // key 17, or 1.0625. The small subtraction keeps rounding noise just above 16 from giving 17.
  int key = std::max(1, static_cast<int>(std::ceil(scale * kSteps - 1e-6)));
  const Cached* c = cacheFor(key);
  double cached = static_cast<double>(key) / kSteps;

  cairo_save(cr);
  cairo_translate(cr, cacheBox_.x, cacheBox_.y);
  cairo_scale(cr, 1 / cached, 1 / cached);
  cairo_translate(cr, -kPad, -kPad);
  cairo_set_source_surface(cr, c->surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  if (state.alpha >= 1) {
    cairo_paint(cr);
  } else {
    cairo_paint_with_alpha(cr, state.alpha);
  }
  cairo_restore(cr);
}

bool SymbolArt::hitTestSelf(double localX, double localY) const {
  if (!bounds_.contains(localX, localY)) return false;
  const Cached* c = cacheFor(kSteps);
  int px = static_cast<int>(localX - cacheBox_.x) + kPad;
  int py = static_cast<int>(localY - cacheBox_.y) + kPad;
  if (px < 0 || py < 0 || px >= cairo_image_surface_get_width(c->surface) || py >= cairo_image_surface_get_height(c->surface)) {
    return false;
  }
  const unsigned char* data = cairo_image_surface_get_data(c->surface);
  return data[py * cairo_image_surface_get_stride(c->surface) + px * 4 + 3] > 0;
}

}  // namespace rt
