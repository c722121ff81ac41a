/*
 * Wraps typed characters in a TextEvent and dispatches it from the focused object, or from the
 * stage without one.
 */
#include "runtime/text/TextEvent.h"

#include "runtime/display/Stage.h"

namespace rt {

void sendTextInput(Stage& stage, std::string text) {
  TextEvent event(std::move(text));
  std::shared_ptr<DisplayObject> focus = stage.focus();
  if (focus) {
    focus->dispatchEvent(event);
  } else {
    stage.dispatchEvent(event);
  }
}

}  // namespace rt
