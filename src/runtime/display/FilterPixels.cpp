/*
 * Blurs images or single 8-bit planes with repeated box blurs, and paints a plane as a coloured
 * layer onto a premultiplied ARGB32 image. For a shadow, alphaPlane copies the alpha out,
 * blurPlane softens it and compositeLayer reads it at an offset while rewriting the image. Both
 * kinds of blur share blurBytes. Cairo surfaces are flushed before their pixels are touched and
 * marked dirty after they are changed.
 */
#include "runtime/display/FilterPixels.h"

#include <algorithm>
#include <cmath>

namespace rt::filterpixels {
namespace {
// Sliding-window box blurs, `edge` beyond the borders; all channels of a pixel at once and the
// vertical pass row by row, which keeps memory access in order.
struct Window {
  // scale is 1 / size in 24-bit fixed point, which replaces a division per sample. For r = 1 it is
  // 5592405.
  explicit Window(int r) : r(r), size(2 * r + 1), scale((1u << 24) / (2 * r + 1)) {}
  std::uint8_t mean(std::uint32_t sum) const {
    // Adding half a unit rounds to nearest: with r = 1 a sum of 300 gives 100, and the largest
    // sum, 765, gives 255.
    return static_cast<std::uint8_t>((std::uint64_t(sum) * scale + (1u << 23)) >> 24);
  }
  int r;
  std::uint32_t size, scale;
};

void blurRows(std::uint8_t* data, int width, int height, int rowStride, int channels, int r, std::uint32_t edge) {
  const Window w(r);
  // The line with r edge samples on both sides, so the sliding needs no bounds checks.
  std::vector<std::uint8_t> line(std::size_t(width + 2 * r + 1) * channels, static_cast<std::uint8_t>(edge));
  std::uint32_t sum[4];
  for (int y = 0; y < height; ++y) {
    std::uint8_t* out = data + std::size_t(y) * rowStride;
    // Only the middle is overwritten, so the edge samples on both sides last for all rows. Reading
    // from this copy lets the row be written in place.
    std::copy(out, out + std::size_t(width) * channels, line.begin() + std::size_t(r) * channels);
    for (int c = 0; c < channels; ++c) {
      sum[c] = 0;
      for (int x = 0; x < 2 * r + 1; ++x) sum[c] += line[x * channels + c];
    }
    // add is the sample entering the window and sub the one leaving. At the last pixel add reads
    // index width + 2r, which is why the line has one sample more than the two borders need.
    const std::uint8_t* add = line.data() + std::size_t(2 * r + 1) * channels;
    const std::uint8_t* sub = line.data();
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < channels; ++c) {
        out[c] = w.mean(sum[c]);
        sum[c] += add[c];
        sum[c] -= sub[c];
      }
      out += channels, add += channels, sub += channels;
    }
  }
}

void blurColumns(std::uint8_t* data, int width, int height, int rowStride, int channels, int r, std::uint32_t edge) {
  const Window w(r);
  const std::size_t n = std::size_t(width) * channels;
  // A full copy, because rows already overwritten must later be subtracted with their old values.
  std::vector<std::uint8_t> source(std::size_t(height) * n);
  for (int y = 0; y < height; ++y) std::copy(data + std::size_t(y) * rowStride, data + std::size_t(y) * rowStride + n, source.begin() + y * n);
  // The first window is centred on row 0: r edge rows above it here, then rows 0 to r below, 2r +
  // 1 in all.
  std::vector<std::uint32_t> sum(n, edge * r);
  for (int y = 0; y <= r; ++y)
    for (std::size_t i = 0; i < n; ++i) sum[i] += y < height ? source[y * n + i] : edge;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* out = data + std::size_t(y) * rowStride;
    // Null stands for a row outside the image, where edge is used instead.
    const std::uint8_t* add = y + r + 1 < height ? &source[(y + r + 1) * n] : nullptr;
    const std::uint8_t* sub = y - r >= 0 ? &source[(y - r) * n] : nullptr;
    for (std::size_t i = 0; i < n; ++i) {
      out[i] = w.mean(sum[i]);
      sum[i] += add ? add[i] : edge;
      sum[i] -= sub ? sub[i] : edge;
    }
  }
}

void blurBytes(std::uint8_t* data, int width, int height, int rowStride, int channels, double blurX, double blurY,
               int quality, std::uint32_t edge) {
  const int rx = blurRadius(blurX), ry = blurRadius(blurY);
  // Repeated box blurs approach a Gaussian. Each pass reaches one radius further, which
  // blurPadding() allows for by multiplying radius and passes.
  for (int pass = 0; pass < std::max(1, quality); ++pass) {
    if (rx > 0) blurRows(data, width, height, rowStride, channels, rx, edge);
    if (ry > 0) blurColumns(data, width, height, rowStride, channels, ry, edge);
  }
}

std::uint32_t* row(unsigned char* data, int stride, int y) { return reinterpret_cast<std::uint32_t*>(data + y * stride); }
}  // namespace

// A blur of 4 gives radius 2, a window of five pixels; 1 or less leaves that axis alone.
int blurRadius(double blur) { return blur <= 1 ? 0 : static_cast<int>(std::lround(blur / 2)); }

FilterPadding blurPadding(double blurX, double blurY, int quality, double offsetX, double offsetY) {
  const int q = std::max(1, quality);
  const int px = blurRadius(blurX) * q, py = blurRadius(blurY) * q;
  const int ox = static_cast<int>(std::ceil(std::abs(offsetX))), oy = static_cast<int>(std::ceil(std::abs(offsetY)));
  // The offset widens only the side it points to: blurX 4, one pass and offsetX 3 need 2 pixels on
  // the left and 5 on the right.
  return {px + (offsetX < 0 ? ox : 0), py + (offsetY < 0 ? oy : 0), px + (offsetX > 0 ? ox : 0),
          py + (offsetY > 0 ? oy : 0)};
}

void blurImage(cairo_surface_t* image, double blurX, double blurY, int quality) {
  cairo_surface_flush(image);
  // All channels get the same weights and rounding, so no colour can end up above its alpha.
  blurBytes(cairo_image_surface_get_data(image), cairo_image_surface_get_width(image),
            cairo_image_surface_get_height(image), cairo_image_surface_get_stride(image), 4, blurX, blurY, quality, 0);
  cairo_surface_mark_dirty(image);
}

Plane alphaPlane(cairo_surface_t* image, bool inverted) {
  cairo_surface_flush(image);
  Plane p;
  p.width = cairo_image_surface_get_width(image);
  p.height = cairo_image_surface_get_height(image);
  p.v.resize(std::size_t(p.width) * p.height);
  // Beyond the image the alpha is 0, so inverted it is 255, and an inner shadow also grows in from
  // the image borders.
  p.outside = inverted ? 255 : 0;
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < p.height; ++y) {
    const std::uint32_t* r = row(data, stride, y);
    for (int x = 0; x < p.width; ++x) {
      std::uint8_t a = r[x] >> 24;
      p.v[y * p.width + x] = inverted ? 255 - a : a;
    }
  }
  return p;
}

void blurPlane(Plane& plane, double blurX, double blurY, int quality) {
  blurBytes(plane.v.data(), plane.width, plane.height, plane.width, 1, blurX, blurY, quality, plane.outside);
}

void offsetOf(double distance, double angleDegrees, int& dx, int& dy) {
  const double a = angleDegrees * 3.14159265358979323846 / 180.0;
  // Whole pixels let the plane be read without interpolation: 4 at 45 degrees is 2.83 each way, so
  // (3, 3).
  dx = static_cast<int>(std::lround(distance * std::cos(a)));
  dy = static_cast<int>(std::lround(distance * std::sin(a)));
}

void compositeLayer(cairo_surface_t* image, const Plane& plane, int dx, int dy, std::uint32_t color, double alpha,
                    double strength, Layer layer, bool inner) {
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  const double cr = (color >> 16) & 0xFF, cg = (color >> 8) & 0xFF, cb = color & 0xFF;
  const double scale = strength * alpha / 255.0;
  for (int y = 0; y < plane.height; ++y) {
    std::uint32_t* r = row(data, stride, y);
    for (int x = 0; x < plane.width; ++x) {
      const std::uint32_t p = r[x];
      const double ca = (p >> 24) / 255.0;
      // With strength 2 and alpha 0.5, a plane value of 255 would give 1.0 and is capped at 0.5,
      // while 64 gives about 0.25.
      const double cov = std::min(alpha, plane.at(x - dx, y - dy) * scale);
      // No coverage means no change, except for Only, which must still write the pixel to erase
      // the content.
      if (cov <= 0 && layer != Layer::Only) continue;
      const double pr = (p >> 16) & 0xFF, pg = (p >> 8) & 0xFF, pb = p & 0xFF, pa = p >> 24;
      double outR, outG, outB, outA;
      if (layer == Layer::Behind) {  // content over the layer
        // The layer shows just where the content lets it through: at content alpha 0.5, coverage
        // 0.8 adds 0.4. The content is premultiplied and is added as it is.
        const double k = cov * (1 - ca);
        outR = pr + cr * k, outG = pg + cg * k, outB = pb + cb * k, outA = pa + 255 * k;
      } else if (layer == Layer::Inside) {  // the layer atop the content: within its alpha
        const double k = cov * ca;
        outR = pr * (1 - cov) + cr * k, outG = pg * (1 - cov) + cg * k, outB = pb * (1 - cov) + cb * k;
        // Keeping the alpha leaves the content's outline unchanged.
        outA = pa;
      } else {  // the layer alone, outside (outer) or inside (inner) the content
        const double k = inner ? cov * ca : cov * (1 - ca);
        outR = cr * k, outG = cg * k, outB = cb * k, outA = 255 * k;
      }
      auto c8 = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
      const std::uint32_t a8 = c8(outA);
      // Channels are rounded and clamped separately, so colours are capped at the alpha to stay
      // valid as premultiplied values.
      r[x] = (a8 << 24) | (std::min(c8(outR), a8) << 16) | (std::min(c8(outG), a8) << 8) | std::min(c8(outB), a8);
    }
  }
  cairo_surface_mark_dirty(image);
}

}  // namespace rt::filterpixels
