#include "runtime/display/BevelFilter.h"

#include <algorithm>

#include "runtime/display/FilterPixels.h"

namespace rt {
using namespace filterpixels;

void BevelFilter::apply(cairo_surface_t* image) const {
  int dx, dy;
  offsetOf(distance / 2, angle, dx, dy);
  Plane blurred = alphaPlane(image);
  blurPlane(blurred, blurX, blurY, quality);
  // Where the blurred alpha falls off towards +d the edge faces away from the light (shadow),
  // towards -d it faces the light (highlight).
  Plane shadow = blurred, highlight = blurred;
  for (int y = 0; y < blurred.height; ++y)
    for (int x = 0; x < blurred.width; ++x) {
      int diff = int(blurred.at(x - dx, y - dy)) - int(blurred.at(x + dx, y + dy));
      shadow.v[y * blurred.width + x] = static_cast<std::uint8_t>(std::clamp(diff, 0, 255));
      highlight.v[y * blurred.width + x] = static_cast<std::uint8_t>(std::clamp(-diff, 0, 255));
    }
  compositeLayer(image, highlight, 0, 0, highlightColor, highlightAlpha, strength, Layer::Inside, true);
  compositeLayer(image, shadow, 0, 0, shadowColor, shadowAlpha, strength, Layer::Inside, true);
}

}  // namespace rt
