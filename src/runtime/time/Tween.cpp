/*
 * Moves a number from begin to finish along an easing curve and passes each value to a setter.
 * start() takes over the slot and writes the first value at once; after that Scheduler calls
 * update() every frame until it returns false. Progress comes from the clock, not from counting
 * frames, so a slow frame skips values but does not lengthen the tween.
 */
#include "runtime/time/Tween.h"

#include <cmath>

#include "runtime/time/Scheduler.h"

namespace rt {

double ease(Easing easing, double t, double b, double c, double d) {
  if (d <= 0) return b + c;
  switch (easing) {
    case Easing::None:
      return c * t / d + b;
    case Easing::RegularIn:
      t /= d;
      return c * t * t + b;
    case Easing::RegularOut:
      t /= d;
      return -c * t * (t - 2) + b;
    case Easing::RegularInOut:
      // Here t runs from 0 to 2, with one half curve on each side of 1. For b = 0, c = 10, d = 2,
      // a time of 0.5 gives 1.25 and 1.5 gives 8.75.
      t /= d / 2;
      if (t < 1) return c / 2 * t * t + b;
      --t;
      return -c / 2 * (t * (t - 2) - 1) + b;
    case Easing::StrongIn:
      t /= d;
      return c * t * t * t * t * t + b;
    case Easing::StrongOut:
      t = t / d - 1;
      return c * (t * t * t * t * t + 1) + b;
    case Easing::StrongInOut:
      t /= d / 2;
      if (t < 1) return c / 2 * t * t * t * t * t + b;
      t -= 2;
      return c / 2 * (t * t * t * t * t + 2) + b;
  }
  return b;
}

std::shared_ptr<Tween> Tween::start(const void* owner, std::string property, std::function<void(double)> setter,
                                    Easing easing, double begin, double finish, double seconds) {
  std::shared_ptr<Tween> t(new Tween());
  t->owner_ = owner;
  t->property_ = std::move(property);
  t->setter_ = std::move(setter);
  t->easing_ = easing;
  t->begin_ = begin;
  t->finish_ = finish;
  t->durationMs_ = seconds * 1000.0;
  auto& s = Scheduler::instance();
  t->startMs_ = s.now();
  s.startTween(t);
  t->playing_ = true;
  t->apply(begin);
  return t;
}

void Tween::apply(double value) {
  position_ = value;
  if (setter_) setter_(value);
  if (onStep) onStep(value);
}

void Tween::stop() {
  if (!playing_) return;
  playing_ = false;
  // The scheduler may hold the last reference, so nothing may touch this object after the call.
  Scheduler::instance().endTween(this);
}

bool Tween::update(double nowMs) {
  if (!playing_) return false;
  double elapsed = nowMs - startMs_;
  auto self = shared_from_this();  // listeners may drop the last outside handle
  if (elapsed >= durationMs_) {
    // Writes the exact end value, free of the curve's rounding.
    apply(finish_);
    playing_ = false;
    dispatchEvent(MOTION_CHANGE);
    dispatchEvent(MOTION_FINISH);
    return false;
  }
  apply(ease(easing_, elapsed, begin_, finish_ - begin_, durationMs_));
  dispatchEvent(MOTION_CHANGE);
  // False if a listener or the setter stopped the tween during this update.
  return playing_;
}

}  // namespace rt
