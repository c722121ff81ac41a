/*
 * Tints a blurred, shifted copy of the image's alpha and composites it; padding() and apply() use
 * the same offset, so the margin fits the shift.
 */
#include "runtime/display/DropShadowFilter.h"

#include "runtime/display/FilterPixels.h"

namespace rt {
using namespace filterpixels;

FilterPadding DropShadowFilter::padding() const {
  // An inner shadow stays within the content's alpha and needs no margin.
  if (inner) return {};
  int dx, dy;
  offsetOf(distance, angle, dx, dy);
  return blurPadding(blurX, blurY, quality, dx, dy);
}

void DropShadowFilter::apply(cairo_surface_t* image) const {
  int dx, dy;
  offsetOf(distance, angle, dx, dy);
  Plane plane = alphaPlane(image, inner);
  blurPlane(plane, blurX, blurY, quality);
  // knockout and hideObject take precedence over inner here.
  const Layer layer = knockout || hideObject ? Layer::Only : inner ? Layer::Inside : Layer::Behind;
  compositeLayer(image, plane, dx, dy, color, alpha, strength, layer, inner);
}

}  // namespace rt
