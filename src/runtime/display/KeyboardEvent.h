#pragma once
#include <cstdint>
#include <string>

#include "runtime/events/EventDispatcher.h"

namespace rt {

// Key codes of the phone's hardware keys, as the original runtime numbered them.
struct Keyboard {
  static constexpr std::uint32_t BACK = 0x01000016;
  static constexpr std::uint32_t MENU = 0x01000012;
};

// "keyDown" / "keyUp", sent to the focused object (or the stage) and bubbling up to the stage.
// A listener that handles the back key calls preventDefault() so the host does not quit.
class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";

  KeyboardEvent(std::string type, std::uint32_t keyCode) : Event(std::move(type), {}, true), keyCode(keyCode) {}

  std::uint32_t keyCode;
  void preventDefault() { defaultPrevented = true; }
  bool defaultPrevented = false;
};

}  // namespace rt
