/*
 * Follows an object on and off the stage and holds stage-wide mouse listeners only while it is
 * there. The added and removed events drive attach and detach, and the stage's mouse events are
 * handed to the two callbacks. remove takes down both layers and is also what the destructor runs,
 * because the handlers capture this.
 */
#include "common/ui/ReleaseWatch.h"

#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace lexmoor {

ReleaseWatch::ReleaseWatch(rt::DisplayObject& object, std::function<void(rt::Event&)> released,
                           std::function<void(rt::Event&)> moved)
    : object_(object), released_(std::move(released)), moved_(std::move(moved)) {
  onAdded_ = object_.addEventListener("addedToStage", [this](rt::Event&) { attach(); });
  onRemoved_ = object_.addEventListener("removedFromStage", [this](rt::Event&) { detach(); });
  // An object already on the stage has had its addedToStage, so attach now.
  if (object_.stage()) attach();
}

ReleaseWatch::~ReleaseWatch() { remove(); }

void ReleaseWatch::remove() {
  detach();
  if (onAdded_) object_.removeEventListener(onAdded_);
  if (onRemoved_) object_.removeEventListener(onRemoved_);
  onAdded_ = onRemoved_ = 0;
}

void ReleaseWatch::attach() {
  detach();
  stage_ = object_.stage();
  if (!stage_) return;
  stageAlive_ = stage_->aliveToken();
  onUp_ = stage_->addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event& e) { released_(e); });
  if (moved_) onMove_ = stage_->addEventListener(rt::MouseEvent::MOUSE_MOVE, [this](rt::Event& e) { moved_(e); });
}

void ReleaseWatch::detach() {
  // The token is read before the pointer is used, since the stage may be gone first.
  if (stage_ && stageAlive_ && *stageAlive_) {
    if (onUp_) stage_->removeEventListener(onUp_);
    if (onMove_) stage_->removeEventListener(onMove_);
  }
  stage_ = nullptr;
  stageAlive_.reset();
  onUp_ = onMove_ = 0;
}

}  // namespace lexmoor
