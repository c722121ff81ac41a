/*
 * Forwards the blur's padding and pixel work to filterpixels, with the same three settings for
 * both.
 */
#include "runtime/display/BlurFilter.h"

#include "runtime/display/FilterPixels.h"

namespace rt {

FilterPadding BlurFilter::padding() const { return filterpixels::blurPadding(blurX, blurY, quality); }

void BlurFilter::apply(cairo_surface_t* image) const { filterpixels::blurImage(image, blurX, blurY, quality); }

}  // namespace rt
