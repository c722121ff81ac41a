#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/art/SymbolDocument.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

// One art piece of a symbol. librsvg draws it once per scale it is shown at into a kept
// surface; frames after that only paint the surface.
class SymbolArt : public DisplayObject {
 public:
  SymbolArt(std::shared_ptr<const SymbolDocument> document, std::string artId);
  ~SymbolArt() override;

  const std::string& artId() const { return artId_; }

  void renderSelf(cairo_t* cr, const RenderState& state) override;
  Rectangle selfBounds() const override { return bounds_; }
  bool hitTestSelf(double localX, double localY) const override;
  bool rendersAlpha() const override { return true; }
  bool isInteractive() const override { return false; }

 private:
  struct Cached {
    int key;
    cairo_surface_t* surface;
  };
  static constexpr int kSteps = 16;  // scales are kept in steps of 1/16
  static constexpr std::size_t kKept = 3;

  const Cached* cacheFor(int key) const;

  std::shared_ptr<const SymbolDocument> document_;
  std::string artId_;
  Rectangle bounds_;
  Rectangle cacheBox_;  // bounds_ grown to whole units, so unscaled art lands on whole pixels
  mutable std::vector<Cached> cache_;  // most recently used last
};

}  // namespace rt
