/*
 * Splits a symbol document around its root box so that copies with other boxes can be loaded. The
 * constructor loads the whole canvas once, measures the wanted ids and keeps bounds for those with
 * ink; for clipped ids it also draws the piece and scans its pixels. render later loads a copy
 * fitted to the piece, keeps its handle and draws from it. Unknown ids and ids without ink get no
 * bounds and draw nothing.
 */
#include "runtime/art/ArtLayers.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <sstream>

#include "runtime/art/SvgValues.h"
#include "runtime/trace/Trace.h"

namespace rt {
namespace {
// Room around a piece's box for anti-aliased edges, in symbol units.
constexpr double kEdge = 1;

RsvgRectangle toRsvg(const Rectangle& r) { return {r.x, r.y, r.width, r.height}; }
}  // namespace

ArtLayers::ArtLayers(std::string symbol, std::string xml, const Rectangle& canvas, const std::vector<std::string>& ids,
                     const std::set<std::string>& clipped)
    : symbol_(std::move(symbol)) {
  auto at = xml.find(kBoxToken);
  head_ = xml.substr(0, at);
  tail_ = xml.substr(at + std::string_view(kBoxToken).size());
  RsvgHandle* whole = load(canvas);
  for (const std::string& id : ids) {
    auto ink = measure(whole, canvas, id);
    if (ink && clipped.count(id)) ink = paintedPart(*ink, id);
    if (ink) pieces_[id].bounds = *ink;
  }
  g_object_unref(whole);
}

ArtLayers::~ArtLayers() {
  for (auto& [id, piece] : pieces_) {
    if (piece.handle) g_object_unref(piece.handle);
  }
}

// Returns a new handle that the caller has to unref. Seventeen digits let each double in the box
// survive the trip through text.
RsvgHandle* ArtLayers::load(const Rectangle& box) const {
  std::ostringstream text;
  text.precision(17);
  text << head_ << box.x << ' ' << box.y << ' ' << box.width << ' ' << box.height << tail_;
  std::string xml = text.str();
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &error);
  if (!handle) {
    std::string why = error ? error->message : "unknown";
    if (error) g_error_free(error);
    throw SymbolError("symbol " + symbol_ + ": librsvg refused it: " + why);
  }
  return handle;
}

// With the viewport's corner at (0, 0), plain and isolated content report ink alike.
std::optional<Rectangle> ArtLayers::measure(RsvgHandle* handle, const Rectangle& box, const std::string& id) const {
  RsvgRectangle viewport{0, 0, box.width, box.height};
  RsvgRectangle ink{}, logical{};
  std::string ref = "#" + id;
  if (!rsvg_handle_get_geometry_for_layer(handle, ref.c_str(), &viewport, &ink, &logical, nullptr)) return std::nullopt;
  if (ink.width <= 0 || ink.height <= 0) return std::nullopt;
  // The ink is relative to the viewport's corner, so the box's origin is added back: ink at 10 in
  // a box starting at -50 lies at -40.
  return Rectangle{ink.x + box.x, ink.y + box.y, ink.width, ink.height};
}

// The pixels a piece paints inside its ink box, in whole units.
std::optional<Rectangle> ArtLayers::paintedPart(const Rectangle& ink, const std::string& id) const {
  Rectangle box = ink.inflated(kEdge, kEdge);
  double left = std::floor(box.x), top = std::floor(box.y);
  // Whole pixels must cover the box: for one from 9.3 to 16.7, left is 9 and w is ceil(7.7) = 8.
  int w = static_cast<int>(std::ceil(box.right() - left)), h = static_cast<int>(std::ceil(box.bottom() - top));
  RsvgHandle* handle = load(box);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_translate(cr, -left, -top);
  draw(handle, box, cr, id, symbol_);
  cairo_destroy(cr);
  g_object_unref(handle);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Byte 3 of a pixel is its alpha on little-endian machines; any nonzero value counts as
      // painted.
      if (data[y * stride + x * 4 + 3] == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x);
      y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  cairo_surface_destroy(surface);
  if (x1 < 0) return std::nullopt;
  // Both ends are inclusive, hence the + 1: with left 9, columns 1 to 6 give x 10 and width 6. The
  // intersection drops the edge room again.
  Rectangle painted = Rectangle{left + x0, top + y0, double(x1 - x0 + 1), double(y1 - y0 + 1)}.intersection(ink);
  if (painted.isEmpty()) return std::nullopt;
  return painted;
}

std::optional<Rectangle> ArtLayers::bounds(const std::string& id) const {
  auto it = pieces_.find(id);
  if (it == pieces_.end()) return std::nullopt;
  return it->second.bounds;
}

void ArtLayers::render(cairo_t* cr, const std::string& id) const {
  auto it = pieces_.find(id);
  if (it == pieces_.end()) return;
  const Piece& piece = it->second;
  // draw must get the same box that load wrote into the document, or the piece could come out
  // scaled or shifted.
  Rectangle box = piece.bounds.inflated(kEdge, kEdge);
  if (!piece.handle) piece.handle = load(box);
  draw(piece.handle, box, cr, id, symbol_);
}

void ArtLayers::draw(RsvgHandle* handle, const Rectangle& box, cairo_t* cr, const std::string& id,
                     const std::string& symbol) {
  RsvgRectangle viewport = toRsvg(box);
  std::string ref = "#" + id;
  GError* error = nullptr;
  // A failed render is only traced, so one bad piece does not stop the caller from drawing others.
  if (!rsvg_handle_render_layer(handle, cr, ref.c_str(), &viewport, &error)) {
    trace("symbol ", symbol, ": cannot render ", id, ": ", error ? error->message : "unknown");
    if (error) g_error_free(error);
  }
}

}  // namespace rt
