/*
 * Shows a press through the alpha of two child clips. over brings up the pressed clip, out
 * restores the normal look, and clicked does the same before it reports the interaction.
 */
#include "common/ui/buttons/PressButton.h"

#include "common/ui/EditorArt.h"

namespace lexmoor {

PressButton::PressButton(std::shared_ptr<rt::MovieClip> art, bool no, bool stopPressOnFirstFrame)
    : TapButton(art ? std::move(art) : std::make_shared<rt::MovieClip>()) {
  if (no) return;
  press = EditorArt::clip(*art_, "pressed_mc");
  if (press && stopPressOnFirstFrame) press->gotoAndStop(1);
  unpress = EditorArt::clip(*art_, "unpressed_mc");
  setUp();
}

void PressButton::specialConstruct(std::shared_ptr<rt::MovieClip> overr) {
  press = std::move(overr);
  unpress.reset();
  setUp();
}

void PressButton::setUp() {
  if (press) press->setAlpha(0);
  setMouseChildren(false);
  setAlpha(1);
  installHandlers(false);
}

void PressButton::over(rt::Event*) {
  isOver_ = true;
  if (deactivated_) return;
  // Alpha 0 means the press is not showing yet, so a repeated call stays silent.
  if (press && press->alpha() == 0) play(tapSound());
  if (unpress) unpress->setAlpha(0);
  if (press) press->setAlpha(pressedAlpha());
}

void PressButton::out(rt::Event* event) {
  // clicked calls this without an event, which keeps isOver_ set; afterActivate can then show the
  // press again under a resting finger.
  if (event) isOver_ = false;
  if (press) press->setAlpha(0);
  if (unpress) unpress->setAlpha(1);
}

void PressButton::clicked(rt::Event*) {
  if (deactivated_) return;
  out();
  interaction();
}

void PressButton::afterActivate() {
  if (isOver_) over();
}

}  // namespace lexmoor
