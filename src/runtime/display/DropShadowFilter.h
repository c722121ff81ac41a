#pragma once
#include <cstdint>

#include "runtime/display/BitmapFilter.h"

namespace rt {

// A blurred copy of the content's alpha in one colour, offset by distance at angle (degrees,
// 0 = right, 90 = down), behind the content or, inner, inside its edges.
class DropShadowFilter : public BitmapFilter {
 public:
  DropShadowFilter(double distance = 4, double angle = 45, std::uint32_t color = 0, double alpha = 1,
                   double blurX = 4, double blurY = 4, double strength = 1, int quality = 1, bool inner = false,
                   bool knockout = false, bool hideObject = false)
      : distance(distance), angle(angle), color(color), alpha(alpha), blurX(blurX), blurY(blurY),
        strength(strength), quality(quality), inner(inner), knockout(knockout), hideObject(hideObject) {}
  double distance, angle;
  std::uint32_t color;
  double alpha, blurX, blurY, strength;
  int quality;
  bool inner, knockout, hideObject;

  std::unique_ptr<BitmapFilter> clone() const override { return std::make_unique<DropShadowFilter>(*this); }
  FilterPadding padding() const override;
  void apply(cairo_surface_t* image) const override;
};

}  // namespace rt
