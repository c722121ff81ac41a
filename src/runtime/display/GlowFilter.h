#pragma once
#include <cstdint>

#include "runtime/display/BitmapFilter.h"

namespace rt {

// A blurred halo of one colour around the content (outer) or along the inside of its edges (inner).
class GlowFilter : public BitmapFilter {
 public:
  GlowFilter(std::uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6,
             double strength = 2, int quality = 1, bool inner = false, bool knockout = false)
      : color(color), alpha(alpha), blurX(blurX), blurY(blurY), strength(strength), quality(quality), inner(inner),
        knockout(knockout) {}
  std::uint32_t color;
  double alpha, blurX, blurY, strength;
  int quality;
  bool inner, knockout;

  std::unique_ptr<BitmapFilter> clone() const override { return std::make_unique<GlowFilter>(*this); }
  FilterPadding padding() const override;
  void apply(cairo_surface_t* image) const override;
};

}  // namespace rt
