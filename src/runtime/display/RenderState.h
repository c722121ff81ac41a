#pragma once
#include <cairo.h>

#include "runtime/display/StageQuality.h"

namespace rt {

// What a display object needs to know while it draws itself.
struct RenderState {
  StageQuality quality = StageQuality::High;
  // Objects whose rendersAlpha() is true multiply this into their own paint; for all others it is 1.
  double alpha = 1.0;

  cairo_antialias_t antialias() const {
    switch (quality) {
      case StageQuality::Low: return CAIRO_ANTIALIAS_NONE;
      case StageQuality::Best: return CAIRO_ANTIALIAS_BEST;
      default: return CAIRO_ANTIALIAS_GOOD;
    }
  }
};

}  // namespace rt
