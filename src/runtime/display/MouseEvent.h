#pragma once
#include <string>

#include "runtime/events/EventDispatcher.h"

namespace rt {

class DisplayObject;

// Pointer event. stageX/Y are in stage space; localX/Y in the target's space.
class MouseEvent : public Event {
 public:
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* CLICK = "click";
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* MOUSE_OUT = "mouseOut";
  static constexpr const char* MOUSE_WHEEL = "mouseWheel";

  MouseEvent(std::string type, double stageX, double stageY, bool buttonDown, int delta = 0)
      : Event(std::move(type), {}, true), stageX(stageX), stageY(stageY), buttonDown(buttonDown), delta(delta) {}

  double stageX, stageY;
  double localX = 0, localY = 0;
  bool buttonDown;
  int delta;
  // mouseOver: the object left; mouseOut: the object entered (null when none).
  DisplayObject* relatedObject = nullptr;
};

}  // namespace rt
