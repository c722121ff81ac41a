/*
 * Encodes cairo surfaces as PNG files in memory.
 */
#include "doubles/PictureBytes.h"

namespace lexmoor::test {

std::string pngOf(cairo_surface_t* surface) {
  std::string out;
  cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char* data, unsigned int length) {
        // Cairo may deliver the file in several pieces, so they are appended. A lambda used as a C
        // callback cannot capture, hence the string travels through closure.
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &out);
  return out;
}

std::string plainPng(int width, int height, double r, double g, double b, double a) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgba(cr, r, g, b, a);
  cairo_paint(cr);
  cairo_destroy(cr);
  // Must come before the surface is destroyed.
  std::string out = pngOf(s);
  cairo_surface_destroy(s);
  return out;
}

}  // namespace lexmoor::test
