/*
 * Carries what charts share: pointer tracking, fading of layers, and showing or hiding sequences.
 * Over and out events on the frame switch tracking on and off, and while it is on, moves reach the
 * mover callback in frame coordinates. The alpha setters look up a sequence's wrapper, drawing or
 * fill and pass it to fadeTo. With redrawPossible set, showing or hiding builds a new frame
 * through the chart class's createChart and setFillingMode instead.
 */
#include "charts/Chart.h"

#include <cmath>

#include "charts/ChartError.h"
#include "common/ui/AlphaFade.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/time/Tween.h"

namespace lexmoor {

Chart::Chart() {
  chartFrame = std::make_shared<rt::Sprite>();
  listenToFrame(*chartFrame);
}

void Chart::listenToFrame(rt::Sprite& frame) {
  frame.addEventListener(rt::MouseEvent::MOUSE_OVER, [this](rt::Event&) { pointerOver(); });
  frame.addEventListener(rt::MouseEvent::MOUSE_OUT, [this, &frame](rt::Event& e) {
    auto& m = static_cast<rt::MouseEvent&>(e);
    auto p = frame.globalToLocal({m.stageX, m.stageY});
    pointerOut(p.x, p.y);
  });
  frame.addEventListener(rt::MouseEvent::MOUSE_MOVE, [this, &frame](rt::Event& e) {
    // During a cross-fade the old frame still has its listeners; only the current frame may drive
    // the mover.
    if (!tracking_ || !mover || &frame != chartFrame.get()) return;
    auto& m = static_cast<rt::MouseEvent&>(e);
    auto p = frame.globalToLocal({m.stageX, m.stageY});
    mover(p.x, p.y);
  });
}

// The over that follows a dummy out is the second half of a step between children, so it is
// swallowed and the selection survives.
void Chart::pointerOver() {
  if (dummyOut) {
    dummyOut = false;
    return;
  }
  selected = -1;
  tracking_ = true;
}

void Chart::pointerOut(double x, double y) {
  // The edges count as outside: on a 300 by 200 plot, an out at (150, 80) is a dummy, one at (300,
  // 80) ends the tracking.
  if (x > 0 && x < myWidth && y > 0 && y < myHeight) {  // passing between the frame's children
    dummyOut = true;
    return;
  }
  tracking_ = false;
  if (selected >= 0)
    for (const auto& marker : elite) marker->deSelect();
}

namespace {
std::shared_ptr<rt::DisplayObject> firstChild(const std::shared_ptr<rt::DisplayObject>& object) {
  auto* c = dynamic_cast<rt::DisplayObjectContainer*>(object.get());
  return c && c->numChildren() > 0 ? c->getChildAt(0) : nullptr;
}
}  // namespace

// Null for an index out of range, which fadeTo ignores, so the alpha setters accept sequences that
// have no drawing.
std::shared_ptr<rt::DisplayObject> Chart::wrapper(int index) const {
  if (index < 0 || index >= lines->numChildren()) return nullptr;
  return lines->getChildAt(index);
}

std::shared_ptr<rt::DisplayObject> Chart::drawing(int index) const { return firstChild(wrapper(index)); }

std::shared_ptr<rt::DisplayObject> Chart::fill(std::size_t layer, int index, bool inner) const {
  if (layer >= filling.size() || index < 0 || index >= filling[layer]->numChildren()) return nullptr;
  auto child = filling[layer]->getChildAt(index);
  return inner ? firstChild(child) : child;
}

// Weak, so that a running fade does not keep the layer of a replaced frame alive.
std::weak_ptr<rt::Sprite> Chart::pointsLayer(int index) const {
  if (index < 0 || index >= static_cast<int>(pointsLayers.size())) return {};
  return pointsLayers[static_cast<std::size_t>(index)];
}

void Chart::fadeTo(const std::shared_ptr<rt::DisplayObject>& object, double alpha, bool animate,
                   std::function<void(double)> step) {
  if (!object) return;
  if (!animate) {
    // A fade still running would otherwise go on changing the alpha just set.
    AlphaFade::stop(*object);
    object->setAlpha(alpha);
    if (step) step(alpha);
    return;
  }
  auto tween = AlphaFade::to(object, alpha, 0.3);
  if (step) tween->onStep = std::move(step);
}

void Chart::setLinesAlpha(int index, double alpha, bool animate) {
  fadeTo(wrapper(index), alpha, animate, [weakLayer = pointsLayer(index)](double v) {
    if (auto l = weakLayer.lock()) l->setAlpha(v);
  });
}

void Chart::setInnerLinesAlpha(int index, double alpha, bool animate) { fadeTo(drawing(index), alpha, animate); }

void Chart::setSequenceFillingAlpha(int index, double alpha, bool animate, bool inner) {
  for (std::size_t layer = 0; layer < filling.size(); ++layer) fadeTo(fill(layer, index, inner), alpha, animate);
}

void Chart::setSequenceAlpha(int index, double alpha, bool animate) {
  const double f = dataCollection->getDataSequenceByIndex(index)->fillingAlpha();
  if (!animate) {
    fadeTo(wrapper(index), alpha, false);
    setSequenceFillingAlpha(index, f, false);
    return;
  }
  fadeTo(wrapper(index), alpha, true, [this, weakLayer = pointsLayer(index), index, f](double v) {
    if (auto l = weakLayer.lock()) l->setAlpha(v);
    // Fills follow the square root of the line's alpha and so run ahead of it while fading in: at
    // v = 0.25 and f = 0.8 the fill gets 0.8 * 0.5 = 0.4. The clamp keeps a negative v from giving
    // NaN.
    setSequenceFillingAlpha(index, f * std::sqrt(std::max(0.0, v)), false);
  });
}

void Chart::setSequenceMode(unsigned index, int mode, bool animate) {
  if (mode < 0 || mode > 2) throw ChartError("sequence mode invalid!");
  const int i = static_cast<int>(index);
  const double f = dataCollection->getDataSequenceByIndex(i)->fillingAlpha();
  const bool active = legend && legend->isActive(i);
  // Mode 2 dims the whole wrapper and its points, mode 1 only the drawing inside, and mode 0
  // restores both. Modes 0 and 1 raise the wrapper only for an active sequence, so one hidden
  // through the legend stays hidden.
  switch (mode) {
    case 2:
      setLinesAlpha(i, f, animate);
      setSequenceFillingAlpha(i, f, animate, true);
      setInnerLinesAlpha(i, 1, animate);
      break;
    case 1:
      setInnerLinesAlpha(i, f, animate);
      if (active) setLinesAlpha(i, 1, animate);
      setSequenceFillingAlpha(i, f, animate, true);
      break;
    default:
      if (active) setLinesAlpha(i, 1, animate);
      setSequenceFillingAlpha(i, f, animate, true);
      setInnerLinesAlpha(i, 1, animate);
  }
}

void Chart::showSequence(unsigned index) {
  if (redrawPossible) {
    rebuildWithCrossFade();
    return;
  }
  setSequenceFillingAlpha(static_cast<int>(index), 1, true);
  setLinesAlpha(static_cast<int>(index), 1, true);
}

void Chart::hideSequence(unsigned index) {
  // When the last active sequence goes, there is nothing to rebuild with, so its layers fade out
  // in the existing frame.
  if (redrawPossible && legend && !legend->areAllInActive()) {
    rebuildWithCrossFade();
    return;
  }
  setSequenceFillingAlpha(static_cast<int>(index), 0, true);
  setLinesAlpha(static_cast<int>(index), 0, true);
}

// A rebuild that starts during an earlier cross-fade drops the older frame at once. chartFrame
// must be replaced before buildFrame, which fills whatever frame it finds there, and the filling
// mode is applied again afterwards.
void Chart::rebuildWithCrossFade() {
  if (oldChartFrame && oldChartFrame->parent() == this) removeChild(oldChartFrame);
  oldChartFrame = chartFrame;
  chartFrame = std::make_shared<rt::Sprite>();
  chartFrame->setAlpha(0);
  listenToFrame(*chartFrame);
  buildFrame();
  std::weak_ptr<rt::Sprite> old = oldChartFrame;
  AlphaFade::to(oldChartFrame, 0, 0.2, [this, old] {
    auto frame = old.lock();
    if (!frame) return;
    if (frame->parent() == this) removeChild(frame);
    // A later rebuild may have put another frame in this slot; only the callback's own frame is
    // released.
    if (oldChartFrame == frame) oldChartFrame.reset();
  });
  AlphaFade::to(chartFrame, 1, 0.2);
  setFillingMode(fillingMode_);
}

void Chart::buildFrame() {
  createChart();
  if (dataCollection->title()) chartFrame->setY(44);  // below the title
  addChildAt(chartFrame, 0);
}

void Chart::setFillingMode(int) { throw ChartError("set fillingMode has to be overwritten..."); }

void Chart::setBackgroundBlendMode(const std::string& mode) {
  blendMode_ = mode;
  untergrund->setVisible(false);
}

void Chart::hidePoints() {
  for (const auto& marker : points) marker->hide();
}

}  // namespace lexmoor
