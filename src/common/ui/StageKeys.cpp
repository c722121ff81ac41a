/*
 * Sends both key events of a stage to one handler, with true for down, after clearing any earlier
 * pair.
 */
#include "common/ui/StageKeys.h"

#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Stage.h"

namespace lexmoor {

void StageKeys::listen(rt::Stage& stage, Handler handler) {
  clear();
  listeners_.add(stage, rt::KeyboardEvent::KEY_DOWN, [handler](rt::Event& e) { handler(e, true); });
  listeners_.add(stage, rt::KeyboardEvent::KEY_UP, [handler](rt::Event& e) { handler(e, false); });
}

}  // namespace lexmoor
