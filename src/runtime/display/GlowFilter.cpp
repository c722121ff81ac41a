#include "runtime/display/GlowFilter.h"

#include "runtime/display/DropShadowFilter.h"

namespace rt {

// A glow is a shadow that does not move.
namespace {
DropShadowFilter asShadow(const GlowFilter& g) {
  return DropShadowFilter(0, 0, g.color, g.alpha, g.blurX, g.blurY, g.strength, g.quality, g.inner, g.knockout);
}
}  // namespace

FilterPadding GlowFilter::padding() const { return asShadow(*this).padding(); }
void GlowFilter::apply(cairo_surface_t* image) const { asShadow(*this).apply(image); }

}  // namespace rt
