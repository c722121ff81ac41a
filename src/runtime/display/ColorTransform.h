#pragma once
#include <cairo.h>

#include <cstdint>

namespace rt {

// Per-channel multipliers and offsets (offsets in 0..255 units), applied to unpremultiplied colour.
class ColorTransform {
 public:
  ColorTransform() = default;
  ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0, double bo = 0, double ao = 0)
      : redMultiplier(rm), greenMultiplier(gm), blueMultiplier(bm), alphaMultiplier(am),
        redOffset(ro), greenOffset(go), blueOffset(bo), alphaOffset(ao) {}

  // Paints wholly in one colour (0xRRGGBB) and keeps alpha; amount 1 is the full tint.
  static ColorTransform tint(std::uint32_t rgb, double amount = 1.0);

  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  // Setting the colour makes the transform a full tint (multipliers 0), as the original runtime did.
  void setColor(std::uint32_t rgb);
  std::uint32_t color() const;

  // This first, then `then`.
  ColorTransform& concat(const ColorTransform& then);
  bool isIdentity() const;
  bool onlyAlpha() const;  // nothing but an alpha multiplier

  std::uint32_t applyToArgb(std::uint32_t argb) const;  // unpremultiplied 0xAARRGGBB
  // Applies in place to a premultiplied ARGB32 or RGB24 image surface.
  void applyToSurface(cairo_surface_t* image) const;

  bool operator==(const ColorTransform&) const = default;
};

}  // namespace rt
