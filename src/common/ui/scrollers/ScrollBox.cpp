/*
 * Turns pointer input into scroll positions and row callbacks, and leaves drawing to the renderer
 * chosen in the constructor. press() starts a drag, dragStep() moves the content each frame, and
 * releaseAnywhere() ends it as a tap or with a cancelled highlight. While the list is on the
 * stage, frameStep() measures the speed during a drag, then lets the content glide and calls
 * bounceTo() when it lies out of bounds. highlighted_, tapCancelled_ and largestDistance_ link the
 * timers with the release.
 */
#include "common/ui/scrollers/ScrollBox.h"

#include <algorithm>
#include <cmath>

#include "common/ui/Rounding.h"
#include "common/ui/scrollers/BitmapScroller.h"
#include "common/ui/scrollers/BitmapScrollerAlternative.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Timer.h"
#include "runtime/time/Tween.h"

namespace lexmoor {

ScrollBox::ScrollBox(ScrollRenderer::Rows bitmapsArr, int cols_, double width, double height, bool alt, int rows,
                     bool alt2)
    : cols(cols_), wrapper_(std::make_shared<rt::Sprite>()), width_(width), height_(height), clamp_(alt2) {
  wrapper_->setName("wrapper");
  double bottom = 0;
  for (auto& row : bitmapsArr) {
    auto& c = row->rowClip();
    c.setX(0);
    c.setY(bottom);
    bottom = std::max(bottom, c.y() + row->rowHeight());
  }
  // Read before the vector is moved into the renderer below.
  const int count = static_cast<int>(bitmapsArr.size());
  if (alt) {
    auto recycling = std::make_shared<BitmapScrollerAlternative>();
    recycling->setBitmapCollection(std::move(bitmapsArr), 0, 0, rows, count, cols);
    renderer_ = recycling;
  } else {
    auto plain = std::make_shared<BitmapScroller>();
    plain->setBitmapCollection(std::move(bitmapsArr), 0, 0);
    renderer_ = plain;
  }
  renderer_->setWindowWidth(width_);
  renderer_->setWindowHeight(height_);
  renderer_->setName("renderer");
  wrapper_->addChild(renderer_);
  addChild(wrapper_);
  renderer_->render();

  pressTimer_ = std::make_unique<rt::Timer>(kPressMs, 1);
  longPressTimer_ = std::make_unique<rt::Timer>(kLongPressMs, 1);
  pressTimer_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { pressTimerExpired(); });
  longPressTimer_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { longPressExpired(); });
  addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { press(); });
  addEventListener("addedToStage", [this](rt::Event&) {
    if (!frameStep_) frameStep_ = addEventListener("enterFrame", [this](rt::Event&) { frameStep(); });
    if (!releaseOver_) releaseOver_ = addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { releaseOverList(); });
    refresh();
  });
  addEventListener("removedFromStage", [this](rt::Event&) {
    removeEventListener(frameStep_);
    removeEventListener(releaseOver_);
    frameStep_ = releaseOver_ = 0;
  });
}

// The release listener sits on the stage, which can outlive the list, and its callback holds a
// plain this.
ScrollBox::~ScrollBox() {
  stopWatchingRelease();
  if (bounce_) bounce_->stop();
}

// Works with the recycling renderer only and marks nothing invalid, so a new count shows at the
// next refresh or scroll.
void ScrollBox::setMaxRows(int r) {
  if (auto* recycling = dynamic_cast<BitmapScrollerAlternative*>(renderer_.get())) recycling->setMaxRows(r);
}

void ScrollBox::refresh(rt::Event*) {
  renderer_->invalidate(ScrollRenderer::NEWNUMBERS);
  if (auto* plain = dynamic_cast<BitmapScroller*>(renderer_.get())) plain->indexCollection();
  renderer_->render();
}

void ScrollBox::overrideScollY(double sy) {
  // Comes before the reset because it needs highlighted_ to unpress the row. It also keeps a
  // finger that is still down from ending in a tap at the new position.
  longPressExpired();
  highlighted_.reset();
  renderer_->setScrollY(sy);
  redrawVisuals();
}

double ScrollBox::getMaxScroll() const { return renderer_->totalHeight() - renderer_->windowHeight(); }

// For content shorter than the window the maximum is negative; applying the 0 last still gives 0.
double ScrollBox::getScroll() const { return std::max(0.0, std::min(renderer_->scrollY(), getMaxScroll())); }

double ScrollBox::getTrueScroll() const { return renderer_->scrollY(); }

// Negative above the top, positive past the end: total 1000, window 300 and position 750 leave
// 250, so the result is 50. Content shorter than the window gives a positive value even at
// position 0.
double ScrollBox::getSrollyOut() const {
  const double pos = renderer_->scrollY();
  if (pos < 0) return pos;
  const double rest = renderer_->totalHeight() - pos;
  if (rest < renderer_->windowHeight()) return std::floor(renderer_->windowHeight() - rest);
  return 0;
}

void ScrollBox::redrawVisuals() {
  renderer_->invalidate(ScrollRenderer::INVALID_VISUALS);
  renderer_->render();
}

void ScrollBox::setHeight(double h) {
  height_ = roundHalfUp(h);
  renderer_->setWindowHeight(height_);
}

rt::Point ScrollBox::pointer() const {
  if (auto* s = stage()) return globalToLocal({s->mouseX(), s->mouseY()});
  return lastPointer_;
}

void ScrollBox::restartTapDetection(rt::Point at) {
  pressPoint_ = at;
  largestDistance_ = 0;
  longPressTimer_->reset();
  longPressTimer_->start();
  tapCancelled_ = false;
}

void ScrollBox::press() {
  dragging_ = true;
  lastPointer_ = pointer();
  // The release is watched on the stage so that a finger lifted outside the list still ends the
  // drag.
  if (auto* s = stage(); s && !releaseAnywhere_) {
    releaseStage_ = s->weak_from_this();
    releaseAnywhere_ = s->addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { releaseAnywhere(); });
  }
  if (!dragStep_) dragStep_ = addEventListener("enterFrame", [this](rt::Event&) { dragStep(); });
  restartTapDetection(lastPointer_);
  checkPoint_ = lastPointer_;
  highlighted_.reset();
  const int hit = renderer_->calculateCollectionStartIndex({lastPointer_.x, renderer_->scrollY() + lastPointer_.y});
  if (hit < 0) return;
  pressTimer_->reset();
  pressTimer_->start();
  redrawVisuals();
  highlighted_ = rows()[hit];
}

void ScrollBox::pressTimerExpired() {
  const rt::Point now = pointer();
  // checkPoint_ stays where the press began, while a finger that held still gets a new pressPoint_
  // and a fresh long press timer. A long press on a row thus takes 65 + 1011 = 1076 ms in all.
  if (std::abs(now.x - checkPoint_.x) < kPressTolerance && std::abs(now.y - checkPoint_.y) < kPressTolerance &&
      highlighted_) {
    highlighted_->pressed();
    restartTapDetection(now);
    return;
  }
  pressTimer_->stop();
  if (highlighted_) {
    highlighted_->unpressed();
    highlighted_.reset();
    redrawVisuals();
  }
}

void ScrollBox::dragStep() {
  if (bounce_) bounce_->stop();
  bouncing_ = false;
  const rt::Point now = pointer();
  // The largest distance is kept, so a finger that moves 60 away and returns no longer counts as a
  // tap.
  largestDistance_ = std::max(largestDistance_, std::abs(now.y - pressPoint_.y));
  double pos = renderer_->scrollY() - roundHalfUp(now.y - lastPointer_.y);
  if (clamp_) pos = std::max(0.0, std::min(pos, getMaxScroll()));
  renderer_->setScrollY(pos);
  lastPointer_ = now;
  renderer_->render();
}

void ScrollBox::releaseOverList() {
  if (highlighted_) {
    highlighted_->unpressed();
    redrawVisuals();
  }
  pressTimer_->stop();
}

void ScrollBox::stopWatchingRelease() {
  if (releaseAnywhere_)
    if (auto s = releaseStage_.lock()) s->removeEventListener(releaseAnywhere_);
  releaseAnywhere_ = 0;
  releaseStage_.reset();
}

void ScrollBox::releaseAnywhere() {
  if (!dragging_) return;
  dragging_ = false;
  removeEventListener(dragStep_);
  dragStep_ = 0;
  stopWatchingRelease();
  if (largestDistance_ < kTapTravel)
    tap();
  else
    cancelHighlight();
}

void ScrollBox::cancelHighlight() {
  if (!highlighted_) return;
  highlighted_->unpressed();
  renderer_->invalidate(ScrollRenderer::INVALID_VISUALS);
}

void ScrollBox::tap() {
  if (tapCancelled_) return;
  const int hit = renderer_->calculateCollectionStartIndex({pressPoint_.x, pressPoint_.y + renderer_->scrollY()});
  if (hit >= 0) {
    // The copied pointer keeps the row alive even if clicked() replaces the list's rows.
    auto row = rows()[hit];
    row->unpressed();
    highlighted_.reset();
    row->clicked();
  } else {
    highlighted_.reset();
  }
  redrawVisuals();
}

// The timer is not stopped at the release, so this can also run with no finger down; the next
// press clears the flag.
void ScrollBox::longPressExpired() {
  tapCancelled_ = true;
  cancelHighlight();
}

void ScrollBox::frameStep() {
  if (dragging_) {
    // The mean of the old speed and this frame's movement: from rest, a steady 20 per frame gives
    // 10, 15, 17.5, which evens out a single jerk.
    speed_ = 0.5 * (speed_ + renderer_->scrollY() - lastPosition_);
    lastPosition_ = renderer_->scrollY();
    return;
  }
  lastPosition_ = renderer_->scrollY();
  // A speed of 17.5 fades to 16.1 and moves the content by 16; once it rounds to 0 the glide
  // stands still.
  speed_ *= 0.92;
  const double before = roundHalfUp(renderer_->scrollY());
  renderer_->setScrollY(renderer_->scrollY() + roundHalfUp(speed_));
  if (roundHalfUp(renderer_->scrollY()) != before) renderer_->render();
  // No second bounce starts while one runs; restarted every frame, the easing would never reach
  // its end.
  if (!bouncing_) {
    const double pos = renderer_->scrollY(), total = renderer_->totalHeight(), window = renderer_->windowHeight();
    if (total > window) {
      // With total 1000 and window 300, position 720 leaves 280 and bounces back to 700.
      if (std::ceil(total - pos) < std::floor(window)) bounceTo(total - window);
    } else if (pos > 0) {
      bounceTo(0);
    }
    if (!bouncing_ && renderer_->scrollY() < 0) bounceTo(0);
  }
  // The tween only sets the position, so its steps are drawn here.
  if (bouncing_) renderer_->render();
}

void ScrollBox::bounceTo(double target) {
  bouncing_ = true;
  // Leftover speed would push against the tween in every frameStep().
  speed_ = 0;
  if (bounce_) bounce_->stop();
  std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
  bounce_ = rt::Tween::start(this, "scrollY", [weak, this](double v) {
    if (weak.lock()) renderer_->setScrollY(v);
  }, rt::Easing::StrongOut, renderer_->scrollY(), target, kBounceSeconds);
  bounce_->addEventListener(rt::Tween::MOTION_FINISH, [weak, this](rt::Event&) {
    if (weak.lock()) bouncing_ = false;
  });
}

}  // namespace lexmoor
