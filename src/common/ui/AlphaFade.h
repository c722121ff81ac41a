#pragma once
#include <functional>
#include <memory>

namespace rt {
class DisplayObject;
class Tween;
}  // namespace rt

namespace lexmoor {

// Linear alpha fades of widgets and dialogs. One slot per object: a new fade stops the running
// one and starts from the alpha it left. The fade holds the object only weakly, so a widget that
// goes away mid-fade is simply not touched again.
class AlphaFade {
 public:
  static std::shared_ptr<rt::Tween> to(const std::shared_ptr<rt::DisplayObject>& object, double alpha, double seconds,
                                       std::function<void()> finished = {});
  // Fades the object out, then takes it off its parent and calls `then`; the object is kept
  // alive until `then` has run.
  static std::shared_ptr<rt::Tween> away(const std::shared_ptr<rt::DisplayObject>& object, double seconds,
                                         std::function<void()> then = {});
  static void stop(const rt::DisplayObject& object);
};

}  // namespace lexmoor
