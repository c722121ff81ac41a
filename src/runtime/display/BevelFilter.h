#pragma once
#include <cstdint>

#include "runtime/display/BitmapFilter.h"

namespace rt {

// Lit edges: highlight on the side the light comes from (angle in degrees points away from the
// light, 45 = light from the top left) and shadow on the other, inside the content.
class BevelFilter : public BitmapFilter {
 public:
  BevelFilter(double distance = 4, double angle = 45, std::uint32_t highlightColor = 0xFFFFFF,
              double highlightAlpha = 1, std::uint32_t shadowColor = 0, double shadowAlpha = 1, double blurX = 4,
              double blurY = 4, double strength = 1, int quality = 1)
      : distance(distance), angle(angle), highlightColor(highlightColor), highlightAlpha(highlightAlpha),
        shadowColor(shadowColor), shadowAlpha(shadowAlpha), blurX(blurX), blurY(blurY), strength(strength),
        quality(quality) {}
  double distance, angle;
  std::uint32_t highlightColor;
  double highlightAlpha;
  std::uint32_t shadowColor;
  double shadowAlpha, blurX, blurY, strength;
  int quality;

  std::unique_ptr<BitmapFilter> clone() const override { return std::make_unique<BevelFilter>(*this); }
  FilterPadding padding() const override { return {}; }
  void apply(cairo_surface_t* image) const override;
};

}  // namespace rt
