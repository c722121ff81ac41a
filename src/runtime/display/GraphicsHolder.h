#pragma once
#include "runtime/display/Graphics.h"
#include "runtime/display/RenderState.h"

namespace rt {

// Gives a display object class its own vector drawing (Shape, Sprite).
template <typename Base>
class GraphicsHolder : public Base {
 public:
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  void renderSelf(cairo_t* cr, const RenderState& state) override { graphics_.render(cr, state); }
  Rectangle selfBounds() const override { return graphics_.bounds(); }
  bool hitTestSelf(double x, double y) const override { return graphics_.hitTest(x, y); }
  bool rendersAlpha() const override { return true; }

 private:
  Graphics graphics_{this};
};

}  // namespace rt
