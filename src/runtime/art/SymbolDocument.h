#pragma once
#include <cairo.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/art/ArtLayers.h"
#include "runtime/art/SymbolPiece.h"
#include "runtime/art/SvgValues.h"
#include "runtime/text/TextLayout.h"

namespace rt {

// One symbol's SVG document, split into the pieces the display tree needs: named groups become
// clips at their own offsets, frame groups become frames, "..._txt" texts become text fields,
// and every run of other elements becomes one piece of art that librsvg renders.
class SymbolDocument {
 public:
  // Throws SymbolError when the document cannot be used.
  static std::shared_ptr<const SymbolDocument> parse(const std::string& name, std::string_view svg);
  ~SymbolDocument() = default;
  SymbolDocument(const SymbolDocument&) = delete;
  SymbolDocument& operator=(const SymbolDocument&) = delete;

  const std::string& name() const { return name_; }
  const SymbolPiece& root() const { return root_; }
  // The document's own box (its viewBox) in symbol coordinates.
  const Rectangle& viewBox() const { return viewBox_; }

  // Ink extents of one art piece in its parent clip's coordinates, clipped by its clip paths
  // (the canvas clips nothing); none when it draws nothing.
  std::optional<Rectangle> artBounds(const std::string& artId) const;
  // Draws one art piece in its parent clip's coordinates onto cr.
  void renderArt(cairo_t* cr, const std::string& artId) const;

 private:
  SymbolDocument() = default;

  std::string name_;
  SymbolPiece root_;
  Rectangle viewBox_;
  std::unique_ptr<ArtLayers> layers_;
};

}  // namespace rt
