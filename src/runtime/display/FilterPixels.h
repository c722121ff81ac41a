#pragma once
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "runtime/display/BitmapFilter.h"

namespace rt::filterpixels {

// Box radius and pass count for a blur amount in pixels.
int blurRadius(double blur);
FilterPadding blurPadding(double blurX, double blurY, int quality, double offsetX = 0, double offsetY = 0);

// Blurs all four channels of an ARGB32 image in place (premultiplied stays valid).
void blurImage(cairo_surface_t* image, double blurX, double blurY, int quality);

// One 8-bit plane the size of the image.
struct Plane {
  int width = 0, height = 0;
  std::vector<std::uint8_t> v;
  std::uint8_t outside = 0;  // the value beyond the edges (255 for an inverted alpha)
  std::uint8_t at(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height ? outside : v[y * width + x]; }
};
Plane alphaPlane(cairo_surface_t* image, bool inverted = false);
void blurPlane(Plane& plane, double blurX, double blurY, int quality);

// Pixel offset of a distance at an angle in degrees (0 = right, 90 = down).
void offsetOf(double distance, double angleDegrees, int& dx, int& dy);

enum class Layer { Behind, Inside, Only };
// Paints `color` with coverage min(alpha, strength * alpha * plane(p - (dx, dy))) onto the image:
// Behind the content (outer shadow or glow), Inside it (atop, within the content's alpha) or
// Only the layer (knockout: outside the content, or inside it when inner).
void compositeLayer(cairo_surface_t* image, const Plane& plane, int dx, int dy, std::uint32_t color, double alpha,
                    double strength, Layer layer, bool inner = false);

}  // namespace rt::filterpixels
