#pragma once
#include <cairo.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/display/Rectangle.h"

typedef struct _RsvgHandle RsvgHandle;

namespace rt {

// Measures and draws the art pieces of one symbol document by their group ids.
// librsvg gives every isolated group (element opacity, filters, masks) an offscreen surface the
// size of the document's top-level viewport, clipped to it, and reports such groups' ink
// relative to the viewport's corner. So each piece is drawn from its own copy of the document
// whose top-level viewport is that piece's box, with the original canvas kept as a nested
// viewport for percentages, and ink is measured with the viewport at (0, 0).
class ArtLayers {
 public:
  // The root box of the document is written where kBoxToken stands in the text.
  static constexpr const char* kBoxToken = "lexmoor-root-box";

  // clipped: pieces under a clip path or mask, whose ink librsvg does not clip; they are
  // measured from their pixels. Throws SymbolError when librsvg refuses the document.
  ArtLayers(std::string symbol, std::string xml, const Rectangle& canvas, const std::vector<std::string>& ids,
            const std::set<std::string>& clipped);
  ~ArtLayers();
  ArtLayers(const ArtLayers&) = delete;
  ArtLayers& operator=(const ArtLayers&) = delete;

  std::optional<Rectangle> bounds(const std::string& id) const;
  void render(cairo_t* cr, const std::string& id) const;

 private:
  struct Piece {
    Rectangle bounds;
    mutable RsvgHandle* handle = nullptr;  // made on first render
  };

  RsvgHandle* load(const Rectangle& box) const;
  std::optional<Rectangle> measure(RsvgHandle* handle, const Rectangle& box, const std::string& id) const;
  std::optional<Rectangle> paintedPart(const Rectangle& ink, const std::string& id) const;
  static void draw(RsvgHandle* handle, const Rectangle& box, cairo_t* cr, const std::string& id,
                   const std::string& symbol);

  std::string symbol_;
  std::string head_, tail_;  // the document's text before and after the root box
  std::map<std::string, Piece> pieces_;
};

}  // namespace rt
