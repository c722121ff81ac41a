/*
 * Turns mouse events into three flags, over, pressed and disabled, which showState() combines with
 * activated_ to pick one of eight skins. A release does not select the button: it dispatches
 * PASS_ON_KEY, and activated_ changes when setActivated() is called. While disabled, the mouse
 * handlers return early.
 */
#include "common/ui/radiobutton/RadioButtonBasis.h"

#include "common/ui/EditorArt.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace lexmoor {

RadioButtonBasis::RadioButtonBasis(const std::string& label) : art_(rt::Symbols::create("RadioButtonBasis")) {
  addChild(art_);
  skins_ = std::make_unique<SkinSet>(
      *art_, std::initializer_list<const char*>{"up_mc", "over_mc", "pressed_mc", "disabled_mc", "selectedUp_mc",
                                                "selectedOver_mc", "selectedPressed_mc", "selectedDisabled_mc"});
  skins_->showVisible("up_mc");
  tex_ = EditorArt::text(*art_, "tex_txt");
  if (tex_) {
    tex_->setX(23);
    tex_->setY(-2);
    tex_->setAutoSize(rt::TextAutoSize::Left);
    tex_->setText(label);
  }
  // With the children out of the way, the mouse events come to the button itself, whether over the
  // label or the art.
  setMouseChildren(false);
  addEventListener(rt::MouseEvent::MOUSE_OVER, [this](rt::Event&) {
    if (disabled) return;
    over_ = true;
    showState();
  });
  addEventListener(rt::MouseEvent::MOUSE_OUT, [this](rt::Event&) {
    if (disabled) return;
    over_ = pressed_ = false;
    showState();
  });
  addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
    if (disabled) return;
    // over_ is set too, so a release shows the over look even if no MOUSE_OVER came first.
    over_ = pressed_ = true;
    showState();
  });
  addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) {
    if (disabled) return;
    pressed_ = false;
    showState();
    rt::Event pass(PASS_ON_KEY, {}, true);
    dispatchEvent(pass);
  });
}

void RadioButtonBasis::showState() {
  static const char* const kLooks[2][4] = {
      {"disabled_mc", "pressed_mc", "over_mc", "up_mc"},
      {"selectedDisabled_mc", "selectedPressed_mc", "selectedOver_mc", "selectedUp_mc"}};
  // Disabled outranks pressed, and pressed outranks over. An activated button under the pointer
  // takes row 1, column 2: selectedOver_mc.
  skins_->showVisible(kLooks[activated_][disabled ? 0 : pressed_ ? 1 : over_ ? 2 : 3]);
}

void RadioButtonBasis::setActivated(bool value) {
  // A value set while disabled is dropped, not kept for later; call enableButton() first.
  if (disabled) return;
  activated_ = value;
  pressed_ = false;
  showState();
}

void RadioButtonBasis::disableButton() {
  disabled = true;
  showState();
}

void RadioButtonBasis::enableButton() {
  disabled = false;
  pressed_ = false;
  showState();
}

}  // namespace lexmoor
