/*
 * Maps mouse events to the frames of an exchangeable clip and a click to INTERACTION.
 */
#include "games/lexmoor/tools/ToolButton.h"

#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace lexmoor {

ToolButton::ToolButton() {
  setMouseChildren(false);
  addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { look(true); });
  addEventListener(rt::MouseEvent::MOUSE_OUT, [this](rt::Event&) { look(false); });
  addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { look(false); });
  addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { dispatchEvent(INTERACTION); });
}

void ToolButton::takeSprite(const std::shared_ptr<rt::MovieClip>& clip) {
  if (clip == clip_) return;
  // The clip may have gained another parent since; only one still held here is removed.
  if (clip_ && clip_->parent() == this) removeChild(clip_);
  clip_ = clip;
  if (!clip_) return;
  clip_->setX(0);
  clip_->setY(0);
  addChild(clip_);
  // A clip exchanged during a press starts out pressed.
  look(pressed_);
}

void ToolButton::look(bool pressed) {
  pressed_ = pressed;
  // A clip with a single frame has no pressed look.
  if (clip_ && clip_->totalFrames() > 1) clip_->gotoAndStop(pressed ? 2 : 1);
}

}  // namespace lexmoor
