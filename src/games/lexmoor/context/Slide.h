#pragma once
#include <functional>
#include <memory>

#include "runtime/time/Tween.h"

namespace rt {
class DisplayObject;
}

namespace lexmoor {

// Vertical slides of menus and pictures. One slot per object: a new slide stops the running one.
// The object is held weakly, so one that goes away mid-slide is not touched again.
class Slide {
 public:
  static std::shared_ptr<rt::Tween> y(const std::shared_ptr<rt::DisplayObject>& object, rt::Easing easing, double from,
                                      double to, double seconds, std::function<void()> finished = {});
  static void stop(const rt::DisplayObject& object);
};

}  // namespace lexmoor
