/*
 * Records what changed in the window and holds back drawing until render(). Setters that bring a
 * new value call invalidate(), which adds up the reasons, and validated() clears them once the
 * drawing is done.
 */
#include "common/ui/scrollers/ScrollRenderer.h"

#include "runtime/display/DisplayObject.h"

namespace lexmoor {

double ScrollRow::rowHeight() { return rowClip().height(); }
double ScrollRow::rowWidth() { return rowClip().width(); }

ScrollRenderer::ScrollRenderer() {
  firstAdded_ = addEventListener("addedToStage", [this](rt::Event&) {
    // Drops itself first, so putting the renderer on the stage again later does not render from
    // here.
    removeEventListener(firstAdded_);
    render();
  });
}

ScrollRenderer::~ScrollRenderer() = default;

void ScrollRenderer::setWindowWidth(double w) {
  if (w == window_.width) return;
  window_.width = w;
  invalidate(INVALID_SIZE);
}

void ScrollRenderer::setWindowHeight(double h) {
  if (h == window_.height) return;
  window_.height = h;
  invalidate(INVALID_SIZE);
}

void ScrollRenderer::setScrollX(double x) {
  if (x == window_.x) return;
  window_.x = x;
  invalidate(INVALID_SCROLL);
}

void ScrollRenderer::invalidate(const std::string& type) {
  invalid_ = true;
  if (type == INVALID_SIZE_SCROLL) {
    reasons_.size = reasons_.scroll = true;
  } else if (type == INVALID_SIZE) {
    reasons_.size = true;
  } else if (type == INVALID_SCROLL) {
    reasons_.scroll = true;
  } else if (type == INVALID_VISUALS) {
    reasons_.visuals = true;
  } else if (type == NEWNUMBERS) {
    reasons_.numbers = true;
  }
}

void ScrollRenderer::validated() {
  invalid_ = false;
  // All four are spelled out because a default Reasons has numbers set to true, which would
  // renumber the shown rows at every render.
  reasons_ = Reasons{false, false, false, false};
}

}  // namespace lexmoor
