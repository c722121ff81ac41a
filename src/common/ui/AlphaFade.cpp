/*
 * Runs alpha tweens that do not own their object. away builds on to, and stop finds a running fade
 * by the same object and slot name that to used to start it.
 */
#include "common/ui/AlphaFade.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/Tween.h"

namespace lexmoor {
namespace {
constexpr const char* kSlot = "alpha";
}

std::shared_ptr<rt::Tween> AlphaFade::to(const std::shared_ptr<rt::DisplayObject>& object, double alpha,
                                         double seconds, std::function<void()> finished) {
  // The object must not be null, as its current alpha is read as the starting value.
  std::weak_ptr<rt::DisplayObject> weak = object;
  auto tween = rt::Tween::start(
      object.get(), kSlot,
      [weak](double v) {
        if (auto o = weak.lock()) o->setAlpha(v);
      },
      rt::Easing::None, object->alpha(), alpha, seconds);
  if (finished)
    tween->addEventListener(rt::Tween::MOTION_FINISH, [weak, finished = std::move(finished)](rt::Event&) {
      // The callback is dropped when the object no longer exists.
      if (!weak.expired()) finished();
    });
  return tween;
}

std::shared_ptr<rt::Tween> AlphaFade::away(const std::shared_ptr<rt::DisplayObject>& object, double seconds,
                                           std::function<void()> then) {
  std::weak_ptr<rt::DisplayObject> weak = object;
  return to(object, 0, seconds, [weak, then = std::move(then)] {
    // This strong reference matters because removeChild may release the last other owner. An
    // object without a parent still gets its callback.
    auto self = weak.lock();
    if (!self) return;
    if (auto* p = self->parent()) p->removeChild(self.get());
    if (then) then();
  });
}

void AlphaFade::stop(const rt::DisplayObject& object) {
  if (auto running = rt::Scheduler::instance().tweenInSlot(&object, kSlot)) running->stop();
}

}  // namespace lexmoor
