#pragma once
#include <functional>
#include <memory>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class DisplayObject;
class Stage;
}  // namespace rt

namespace lexmoor {

// While `object` is on the display, calls `released` whenever the finger is lifted anywhere on
// it, so a press that slides off a widget still ends. Optionally also reports every move.
class ReleaseWatch {
 public:
  ReleaseWatch(rt::DisplayObject& object, std::function<void(rt::Event&)> released,
               std::function<void(rt::Event&)> moved = {});
  ~ReleaseWatch();
  ReleaseWatch(const ReleaseWatch&) = delete;
  ReleaseWatch& operator=(const ReleaseWatch&) = delete;

  // Stops for good (dispose): the object's handlers go too.
  void remove();

 private:
  void attach();
  void detach();

  rt::DisplayObject& object_;
  std::function<void(rt::Event&)> released_;
  std::function<void(rt::Event&)> moved_;
  rt::ListenerId onAdded_ = 0, onRemoved_ = 0;
  rt::Stage* stage_ = nullptr;
  std::shared_ptr<const bool> stageAlive_;
  rt::ListenerId onUp_ = 0, onMove_ = 0;
};

}  // namespace lexmoor
