#include "common/ui/StageKeys.h"

#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Stage.h"

namespace lexmoor {

void StageKeys::listen(rt::Stage& stage, Handler handler) {
  clear();
  stage_ = &stage;
  alive_ = stage.aliveToken();
  ids_.push_back(stage.addEventListener(rt::KeyboardEvent::KEY_DOWN, [handler](rt::Event& e) { handler(e, true); }));
  ids_.push_back(stage.addEventListener(rt::KeyboardEvent::KEY_UP, [handler](rt::Event& e) { handler(e, false); }));
}

void StageKeys::clear() {
  if (stage_ && alive_ && *alive_)
    for (auto id : ids_) stage_->removeEventListener(id);
  ids_.clear();
  stage_ = nullptr;
  alive_.reset();
}

}  // namespace lexmoor
