#pragma once
#include <cairo.h>

#include <cstdint>

namespace lexmoor::test {

// An ARGB image surface to render art onto and read pixels back from.
struct ArtCanvas {
  cairo_surface_t* surface;
  cairo_t* cr;
  ArtCanvas(int w, int h) : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr(cairo_create(surface)) {}
  ~ArtCanvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  ArtCanvas(const ArtCanvas&) = delete;
  ArtCanvas& operator=(const ArtCanvas&) = delete;
  std::uint32_t pixel(int x, int y) {
    cairo_surface_flush(surface);
    auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<std::uint32_t*>(row)[x];
  }
  int alpha(int x, int y) { return static_cast<int>(pixel(x, y) >> 24); }
};

}  // namespace lexmoor::test
