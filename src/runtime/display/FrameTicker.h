#pragma once

namespace rt {

class DisplayObject;

// Runs frameTick() of the display objects that asked for frames, once per scheduler frame
// (enter-frame listeners, playing clips). Hooked into every Scheduler that gets installed.
class FrameTicker {
 public:
  static void subscribe(DisplayObject* object);
  static void unsubscribe(DisplayObject* object);
  static void tick();
};

}  // namespace rt
