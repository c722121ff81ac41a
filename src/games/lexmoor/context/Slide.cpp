/*
 * Wraps the runtime's tweens for vertical movement: y() starts one under the object and a fixed
 * slot, and stop() finds it by the same pair.
 */
#include "games/lexmoor/context/Slide.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/time/Scheduler.h"

namespace lexmoor {

namespace {
// Shared by y() and stop(); with different names stop() would miss the running slide.
constexpr const char* kSlot = "y";
}

std::shared_ptr<rt::Tween> Slide::y(const std::shared_ptr<rt::DisplayObject>& object, rt::Easing easing, double from,
                                    double to, double seconds, std::function<void()> finished) {
  std::weak_ptr<rt::DisplayObject> weak = object;
  auto tween = rt::Tween::start(
      object.get(), kSlot,
      [weak](double v) {
        if (auto o = weak.lock()) o->setY(v);
      },
      easing, from, to, seconds);
  if (finished) {
    // The callback is dropped once the object is gone, so a caller may capture that object's bare
    // this.
    tween->addEventListener(rt::Tween::MOTION_FINISH, [weak, finished = std::move(finished)](rt::Event&) {
      if (!weak.expired()) finished();
    });
  }
  return tween;
}

void Slide::stop(const rt::DisplayObject& object) {
  if (auto running = rt::Scheduler::instance().tweenInSlot(&object, kSlot)) running->stop();
}

}  // namespace lexmoor
