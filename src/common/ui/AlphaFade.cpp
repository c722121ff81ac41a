#include "common/ui/AlphaFade.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/Tween.h"

namespace lexmoor {
namespace {
constexpr const char* kSlot = "alpha";
}

std::shared_ptr<rt::Tween> AlphaFade::to(const std::shared_ptr<rt::DisplayObject>& object, double alpha,
                                         double seconds, std::function<void()> finished) {
  std::weak_ptr<rt::DisplayObject> weak = object;
  auto tween = rt::Tween::start(
      object.get(), kSlot,
      [weak](double v) {
        if (auto o = weak.lock()) o->setAlpha(v);
      },
      rt::Easing::None, object->alpha(), alpha, seconds);
  if (finished)
    tween->addEventListener(rt::Tween::MOTION_FINISH, [weak, finished = std::move(finished)](rt::Event&) {
      if (!weak.expired()) finished();
    });
  return tween;
}

void AlphaFade::stop(const rt::DisplayObject& object) {
  if (auto running = rt::Scheduler::instance().tweenInSlot(&object, kSlot)) running->stop();
}

}  // namespace lexmoor
