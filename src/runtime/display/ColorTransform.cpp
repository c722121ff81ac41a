/*
 * Builds, combines and applies linear colour changes, where a channel becomes its value times a
 * multiplier plus an offset. Results stay unrounded and unclamped doubles until channel() packs
 * them into bytes. applyToSurface wraps applyToArgb in the conversion from and to Cairo's
 * premultiplied pixels.
 */
#include "runtime/display/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {
// Rounds before clamping: 127.5 gives 128, while -3 gives 0 and 300 gives 255.
std::uint32_t channel(double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); }
}  // namespace

// Half-tinting white with 0xFF0000 keeps 0.5 of the colour channels and adds 127.5 to red, which
// gives 0xFF8080.
ColorTransform ColorTransform::tint(std::uint32_t rgb, double amount) {
  double keep = 1.0 - amount;
  return ColorTransform(keep, keep, keep, 1, ((rgb >> 16) & 0xFF) * amount, ((rgb >> 8) & 0xFF) * amount,
                        (rgb & 0xFF) * amount, 0);
}

// The alpha multiplier and offset keep their values.
void ColorTransform::setColor(std::uint32_t rgb) {
  redMultiplier = greenMultiplier = blueMultiplier = 0;
  redOffset = (rgb >> 16) & 0xFF;
  greenOffset = (rgb >> 8) & 0xFF;
  blueOffset = rgb & 0xFF;
}

std::uint32_t ColorTransform::color() const {
  return (channel(redOffset) << 16) | (channel(greenOffset) << 8) | channel(blueOffset);
}

// For 0.5x + 10 followed by 2x + 5 the offset becomes 10 * 2 + 5 = 25 and the multiplier 1. The
// offsets come first so that passing the object itself as t still reads unchanged multipliers.
ColorTransform& ColorTransform::concat(const ColorTransform& t) {
  // result(x) = t(this(x))
  redOffset = redOffset * t.redMultiplier + t.redOffset;
  greenOffset = greenOffset * t.greenMultiplier + t.greenOffset;
  blueOffset = blueOffset * t.blueMultiplier + t.blueOffset;
  alphaOffset = alphaOffset * t.alphaMultiplier + t.alphaOffset;
  redMultiplier *= t.redMultiplier;
  greenMultiplier *= t.greenMultiplier;
  blueMultiplier *= t.blueMultiplier;
  alphaMultiplier *= t.alphaMultiplier;
  return *this;
}

bool ColorTransform::isIdentity() const { return *this == ColorTransform(); }

bool ColorTransform::onlyAlpha() const {
  ColorTransform rest = *this;
  rest.alphaMultiplier = 1;
  return rest.isIdentity();
}

std::uint32_t ColorTransform::applyToArgb(std::uint32_t argb) const {
  double a = (argb >> 24) & 0xFF, r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  return (channel(a * alphaMultiplier + alphaOffset) << 24) | (channel(r * redMultiplier + redOffset) << 16) |
         (channel(g * greenMultiplier + greenOffset) << 8) | channel(b * blueMultiplier + blueOffset);
}

void ColorTransform::applyToSurface(cairo_surface_t* image) const {
  if (isIdentity()) return;
  // Cairo needs pending drawing flushed before its pixels are touched directly, and mark_dirty
  // afterwards.
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  if (!data) return;
  const bool opaque = cairo_image_surface_get_format(image) == CAIRO_FORMAT_RGB24;
  const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = row[x];
      // The top byte of an RGB24 pixel is undefined, so it is not read as alpha.
      std::uint32_t a = opaque ? 255 : p >> 24;
      if (a == 0 && alphaOffset <= 0) continue;  // stays fully transparent
      // Unpremultiply, transform, premultiply again.
      auto un = [a](std::uint32_t c) { return a ? (c * 255 + a / 2) / a : 0; };
      // With a = 128 a stored 64 becomes (64 * 255 + 64) / 128 = 128. Stored colours must not
      // exceed a, or the result spills into the neighbouring byte.
      std::uint32_t straight = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
      std::uint32_t q = applyToArgb(straight);
      std::uint32_t na = opaque ? 255 : q >> 24;
      auto pre = [na](std::uint32_t c) { return (c * na + 127) / 255; };
      row[x] = (na << 24) | (pre((q >> 16) & 0xFF) << 16) | (pre((q >> 8) & 0xFF) << 8) | pre(q & 0xFF);
    }
  }
  cairo_surface_mark_dirty(image);
}

}  // namespace rt
