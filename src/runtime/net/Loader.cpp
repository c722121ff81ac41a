/*
 * Fetches a picture through a URLLoader and turns its bytes into a Cairo surface. A new load
 * clears the old content first; when the bytes arrive they are decoded by gdk-pixbuf, converted
 * pixel by pixel and stored before COMPLETE is dispatched. Bytes that cannot be decoded also end
 * in COMPLETE, with null content, so listeners must check for it. Network failures and HTTP status
 * events are passed on under their own types.
 */
#include "runtime/net/Loader.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace rt {
namespace {

// gdk-pixbuf gives straight RGB(A) bytes; Cairo wants premultiplied native-endian ARGB words.
std::shared_ptr<cairo_surface_t> surfaceOf(GdkPixbuf* pixbuf) {
  int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
  int channels = gdk_pixbuf_get_n_channels(pixbuf);
  int srcStride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* src = gdk_pixbuf_read_pixels(pixbuf);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  // Takes ownership at once, so the early return below releases the surface as well.
  std::shared_ptr<cairo_surface_t> owned(surface, cairo_surface_destroy);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return nullptr;
  cairo_surface_flush(surface);
  unsigned char* dst = cairo_image_surface_get_data(surface);
  int dstStride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    const guchar* s = src + y * srcStride;
    auto* d = reinterpret_cast<std::uint32_t*>(dst + y * dstStride);
    for (int x = 0; x < w; ++x, s += channels) {
      std::uint32_t a = channels == 4 ? s[3] : 255;
      // Adding 127 rounds to the nearest value: c = 201 at a = 128 gives (25728 + 127) / 255 =
      // 101, where plain division would give 100.
      auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      d[x] = (a << 24) | (pre(s[0]) << 16) | (pre(s[1]) << 8) | pre(s[2]);
    }
  }
  cairo_surface_mark_dirty(surface);
  return owned;
}
}  // namespace

std::shared_ptr<cairo_surface_t> Loader::decode(const std::string& bytes, std::size_t maxPixels) {
  if (bytes.empty()) return nullptr;
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  struct Probe {
    std::size_t maxPixels;
    bool tooLarge = false;
  } probe{maxPixels};
  g_signal_connect(loader, "size-prepared", G_CALLBACK(+[](GdkPixbufLoader*, gint w, gint h, gpointer data) {
                     auto* p = static_cast<Probe*>(data);
                     // A limit of 0 means no limit. The factors are widened to 64 bits first, so
                     // the product of two large sides does not overflow an int.
                     if (p->maxPixels && static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) > p->maxPixels)
                       p->tooLarge = true;
                   }),
                   &probe);
  // Fed in pieces, so a picture that announces too many pixels stops before its body is read.
  constexpr std::size_t kPiece = 4096;
  bool ok = true;
  for (std::size_t at = 0; ok && !probe.tooLarge && at < bytes.size(); at += kPiece) {
    std::size_t n = std::min(kPiece, bytes.size() - at);
    ok = gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data() + at), n, nullptr);
  }
  // The close call stands first so that it runs even when the loop stopped early; the loader has
  // to be closed before its last reference is dropped.
  ok = gdk_pixbuf_loader_close(loader, nullptr) && ok && !probe.tooLarge;
  std::shared_ptr<cairo_surface_t> result;
  if (GdkPixbuf* pixbuf = ok ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr) {
    if (gdk_pixbuf_get_bits_per_sample(pixbuf) == 8) result = surfaceOf(pixbuf);
  }
  // The pixbuf belongs to the loader, so its pixels must have been copied by now.
  g_object_unref(loader);
  return result;
}

Loader::Loader() {
  loader_.addEventListener(URLLoader::COMPLETE, [this](Event&) {
    content_ = decode(loader_.data(), maxPixels_);
    dispatchEvent(COMPLETE);
  });
  for (const char* type : {URLLoader::IO_ERROR, URLLoader::SECURITY_ERROR, URLLoader::HTTP_STATUS})
    loader_.addEventListener(type, [this, type](Event& e) { dispatchEvent(type, e.data); });
}

void Loader::load(const URLRequest& request) {
  content_.reset();
  loader_.load(request);
}

}  // namespace rt
