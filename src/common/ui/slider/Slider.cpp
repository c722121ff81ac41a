/*
 * Shows one of two clips according to isOn_ and flips that state on a click; the constructor calls
 * show() once so that the art starts in the off look.
 */
#include "common/ui/slider/Slider.h"

#include "common/ui/EditorArt.h"
#include "common/ui/diverse/AudioDialog.h"
#include "common/ui/diverse/SoundObject.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/MouseEvent.h"

namespace lexmoor {

Slider::Slider(std::shared_ptr<rt::MovieClip> art) {
  if (!art) art = rt::Symbols::create("Slider");
  switchOn_ = EditorArt::clip(*art, "switchOn");
  switchOff_ = EditorArt::clip(*art, "switchOff");
  EditorArt::adopt(*this, art);
  // The clips take no clicks themselves, so the switch receives them.
  setMouseChildren(false);
  show();
  addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
    setIsOn(!isOn_);
    if (AudioDialog::tapSound3) AudioDialog::tapSound3->playSound();
  });
}

void Slider::setIsOn(bool on) {
  isOn_ = on;
  show();
}

void Slider::show() {
  if (switchOn_) switchOn_->setVisible(isOn_);
  if (switchOff_) switchOff_->setVisible(!isOn_);
}

}  // namespace lexmoor
