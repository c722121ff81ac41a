/*
 * Maps a component's scroll position to the place and height of a thumb, and maps dragging, track
 * presses and wheel turns back to a position. refresh() is the centre: it reads the component,
 * writes back a whole, clamped position, then moves the thumb and fades the bar in or out. Wheel
 * and paging set the position and call refresh(), whereas dragTo() places the thumb directly.
 * Timers repeat a held track press, and tweens carry the motion, so both need stopping when their
 * job ends.
 */
#include "common/ui/scrollbars/VerticalScrollbar.h"

#include <algorithm>
#include <cmath>

#include "common/ui/ReleaseWatch.h"
#include "common/ui/scrollbars/IScrollBar.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/Timer.h"
#include "runtime/time/Tween.h"

namespace lexmoor {
namespace {

constexpr double kThumbSeconds = 0.3;
constexpr double kFadeSeconds = 0.8;

}  // namespace

// The component must be ready to answer scroll queries already, because the constructor ends in a
// refresh().
VerticalScrollbar::VerticalScrollbar(IScrollBar& component, rt::EventDispatcher& events, double trackHeight)
    : component_(component), events_(events), eventsAlive_(events.aliveToken()), art_(rt::Symbols::create("VerticalScrollbar")) {
  setName("scrollbar");
  // The bar starts hidden and transparent to match shown_ = false; the first refresh() with enough
  // content fades it in.
  setVisible(false);
  setAlpha(0);
  addChild(art_);
  track_ = art_->getChildByName("_scrollTrack_mc");
  thumb_ = art_->getChildByName("_scrollThumb_mc");
  grip_ = art_->getChildByName("_thumbAddy_mc");
  thumbLayer_ = std::make_shared<rt::Sprite>();
  thumbLayer_->setName("thumb");
  if (thumb_) thumbLayer_->addChild(thumb_);
  if (grip_) {
    grip_->setMouseEnabled(false);
    thumbLayer_->addChild(grip_);
  }
  // Thumb and grip share one layer, so a single tween of its y moves both.
  art_->addChild(thumbLayer_);
  if (track_) {
    thumbLayer_->setX(track_->x() - 1);
    track_->setY(track_->y() - 1);
  }
  glow_ = std::make_shared<rt::GlowFilter>(0xFFFFFF, 0, 10, 10, 2, 3, true);
  setGlow(0);

  onUpdate_ = events_.addEventListener("cursorUpdate", [this](rt::Event&) { refresh(true); });
  onUpdateV_ = events_.addEventListener("cursorUpdateV", [this](rt::Event&) { refresh(true); });
  // The wheel turns over the component and over the bar alike.
  auto onWheel = [this](rt::Event& e) {
    wheel(static_cast<rt::MouseEvent&>(e).delta);
    // This keeps the same turn from reaching listeners further up, which might scroll once more.
    e.stopPropagation();
  };
  onWheel_ = events_.addEventListener(rt::MouseEvent::MOUSE_WHEEL, onWheel);
  addEventListener(rt::MouseEvent::MOUSE_WHEEL, onWheel);
  thumbLayer_->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) {
    dragging_ = true;
    // The offset keeps the thumb from jumping to the pointer: grabbed at 130 with the thumb at
    // 120, it is 10, and a pointer at 150 puts the thumb at 140.
    grabOffset_ = pointerY() - thumbLayer_->y();
    e.stopPropagation();
  });
  thumbLayer_->addEventListener(rt::MouseEvent::MOUSE_OVER, [this](rt::Event&) {
    rt::Tween::start(glow_.get(), "alpha", [this](double a) { setGlow(a); }, rt::Easing::None, glow_->alpha, 0.2, 0.2);
  });
  thumbLayer_->addEventListener(rt::MouseEvent::MOUSE_OUT, [this](rt::Event&) {
    rt::Tween::start(glow_.get(), "alpha", [this](double a) { setGlow(a); }, rt::Easing::None, glow_->alpha, 0, 0.2);
  });
  // A held press pages at once, again after 400 ms and then every 85 ms; a press shorter than 400
  // ms pages no more than once.
  pageDelay_ = std::make_unique<rt::Timer>(400, 1);
  pageRepeat_ = std::make_unique<rt::Timer>(85);
  pageDelay_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) {
    page();
    pageRepeat_->reset();
    pageRepeat_->start();
  });
  pageRepeat_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { page(); });
  if (track_)
    track_->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
      page();
      pageDelay_->reset();
      pageDelay_->start();
    });
  release_ = std::make_unique<ReleaseWatch>(
      *this, [this](rt::Event&) { endPress(); },
      [this](rt::Event&) {
        if (dragging_) dragTo(pointerY());
      });
  // This comes last because it calls refresh(), which uses the layer and the art pieces set up
  // above.
  setBarHeight(trackHeight);
}

VerticalScrollbar::~VerticalScrollbar() {
  // The dispatcher may be gone before the bar, so its token is checked before the listeners are
  // removed.
  if (*eventsAlive_)
    for (auto id : {onUpdate_, onUpdateV_, onWheel_}) events_.removeEventListener(id);
  // The tween callbacks hold a raw this. Tweens are looked up by owner and property, so a tween on
  // a new property or owner must be added here too.
  for (auto* owner : {static_cast<const void*>(thumbLayer_.get()), static_cast<const void*>(this),
                      static_cast<const void*>(glow_.get())})
    for (const char* property : {"y", "height", "alpha"})
      if (auto t = rt::Scheduler::instance().tweenInSlot(owner, property)) t->stop();
}

double VerticalScrollbar::trackTop() const { return track_ ? track_->y() : 0; }
double VerticalScrollbar::thumbY() const { return thumbLayer_->y(); }
double VerticalScrollbar::thumbHeight() const { return thumb_ ? thumb_->height() : 0; }

// A fraction is cut off and a negative maximum counts as 0, so the upper bound of the clamps never
// falls below their lower one.
double VerticalScrollbar::maxScroll() const { return std::max(0.0, std::trunc(component_.maxScrollPosV())); }

// The result is in the coordinates of art_, the same space as the track and the thumb layer, so it
// can be compared with their y directly.
double VerticalScrollbar::pointerY() const {
  if (auto* s = stage()) return art_->globalToLocal({s->mouseX(), s->mouseY()}).y;
  return 0;
}

void VerticalScrollbar::setGlow(double alpha) {
  glow_->alpha = alpha;
  if (thumb_) thumb_->setFilters({glow_});
}

void VerticalScrollbar::setThumbHeight(double h) {
  if (thumb_) thumb_->setHeight(h);
  if (grip_ && thumb_) grip_->setY(thumb_->y() + (h - grip_->height()) / 2);
}

void VerticalScrollbar::setBarHeight(double height) {
  trackHeight_ = height;
  if (track_) track_->setHeight(height);
  // A tween still running would overwrite the new place and height on its next step.
  for (const char* property : {"y", "height"})
    if (auto t = rt::Scheduler::instance().tweenInSlot(thumbLayer_.get(), property)) t->stop();
  thumbLayer_->setY(trackTop());
  refresh(false);
}

void VerticalScrollbar::refresh(bool animated) {
  const double max = maxScroll();
  const double pos = std::clamp(std::trunc(component_.scrollPosV()), 0.0, max);
  component_.setScrollPosV(pos);
  const double h = trackHeight_;
  // The thumb takes the visible share of the content: track 200 and maximum 300 give 200 * 200 /
  // 500 = 80. At position 150 it then sits (200 - 80) * 150 / 300 = 60 below the track top. With
  // nothing to scroll it fills the track, and very long content stops at kMinThumb.
  const double t = std::max(kMinThumb, h * h / std::max(max + h, h));
  const double target = trackTop() + (h - t) * pos / std::max(max, 1.0);
  rt::Tween::start(thumbLayer_.get(), "y", [this](double v) { thumbLayer_->setY(v); }, rt::Easing::None,
                   thumbLayer_->y(), target, kThumbSeconds);
  std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
  // shown_ flips before the fade begins, so further refreshes during the fade do not start it
  // again. The bar stays visible until the fade has finished.
  if (t >= h && shown_) {
    shown_ = false;
    auto fade = rt::Tween::start(this, "alpha", [this](double a) { setAlpha(a); }, rt::Easing::None, alpha(), 0,
                                 kFadeSeconds);
    fade->addEventListener(rt::Tween::MOTION_FINISH, [weak, this](rt::Event&) {
      if (!weak.lock()) return;
      setVisible(false);
      dispatchEvent(HIDE);
    });
  } else if (t < h && !shown_) {
    shown_ = true;
    setVisible(true);
    auto fade = rt::Tween::start(this, "alpha", [this](double a) { setAlpha(a); }, rt::Easing::None, alpha(), 1,
                                 kFadeSeconds);
    fade->addEventListener(rt::Tween::MOTION_FINISH, [weak, this](rt::Event&) {
      if (weak.lock()) dispatchEvent(SHOW);
    });
  }
  if (animated && thumb_) {
    rt::Tween::start(thumbLayer_.get(), "height", [this](double v) { setThumbHeight(v); }, rt::Easing::None,
                     thumb_->height(), t, kThumbSeconds);
  } else {
    setThumbHeight(t);
    if (grip_ && thumb_) grip_->setX(thumb_->x() + (thumb_->width() - grip_->width()) / 2 + 2);
  }
}

void VerticalScrollbar::wheel(int delta) {
  // A positive delta moves towards the top: from 40, a delta of 3 at speed 5 gives 25.
  component_.setScrollPosV(std::clamp(component_.scrollPosV() - delta * wheelSpeed_, 0.0, maxScroll()));
  refresh(true);
}

void VerticalScrollbar::page() {
  if (dragging_) return;
  const double y = pointerY();
  double pos = component_.scrollPosV();
  // The test uses the thumb's present place, even in mid-tween. Once the thumb lies under the
  // pointer, a held press stops paging.
  if (y < thumbLayer_->y())
    pos -= component_.pageHeight();
  else if (y > thumbLayer_->y() + thumbHeight())
    pos += component_.pageHeight();
  else
    return;
  component_.setScrollPosV(std::clamp(pos, 0.0, maxScroll()));
  refresh(true);
}

void VerticalScrollbar::dragTo(double pointer) {
  const double top = trackTop(), bottom = top + trackHeight_ - thumbHeight();
  // The inner max keeps the bounds in order when the thumb is taller than the track; std::clamp
  // requires that.
  thumbLayer_->setY(std::clamp(pointer - grabOffset_, top, std::max(top, bottom)));
  const double max = maxScroll();
  // Rounding up to thousandths makes up for the trunc below. With 120 units of travel and a
  // maximum of 300, a thumb at 40 gives 333.3, so 0.334, then 100.2 and finally 100.
  const double share = std::ceil(1000 * (thumbLayer_->y() - top) / std::max(trackHeight_ - thumbHeight(), 1.0)) / 1000;
  component_.setScrollPosV(std::trunc(std::max(max, 1.0) * share));
}

// Stopping pageDelay_ matters as much as stopping the repeat, since its tick would start
// pageRepeat_ after the release.
void VerticalScrollbar::endPress() {
  dragging_ = false;
  pageDelay_->stop();
  pageRepeat_->stop();
}

}  // namespace lexmoor
