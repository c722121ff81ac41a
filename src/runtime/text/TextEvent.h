#pragma once
#include <string>

#include "runtime/events/EventDispatcher.h"

namespace rt {

class Stage;

// Typed characters ("textInput"), sent to the focused object and bubbling to the stage.
class TextEvent : public Event {
 public:
  static constexpr const char* TEXT_INPUT = "textInput";

  explicit TextEvent(std::string text) : Event(TEXT_INPUT, {}, true), text(std::move(text)) {}
  std::string text;
};

// The host calls this with the characters the keyboard produced.
void sendTextInput(Stage& stage, std::string text);

}  // namespace rt
