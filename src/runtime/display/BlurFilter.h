#pragma once
#include "runtime/display/BitmapFilter.h"

namespace rt {

// Box blur; quality is the number of passes (3 comes close to a gaussian).
class BlurFilter : public BitmapFilter {
 public:
  BlurFilter(double blurX = 4, double blurY = 4, int quality = 1) : blurX(blurX), blurY(blurY), quality(quality) {}
  double blurX, blurY;
  int quality;

  std::unique_ptr<BitmapFilter> clone() const override { return std::make_unique<BlurFilter>(*this); }
  FilterPadding padding() const override;
  void apply(cairo_surface_t* image) const override;
};

}  // namespace rt
