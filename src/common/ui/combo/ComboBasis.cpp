/*
 * Shows the skin that fits the pointer while the face is enabled, and reports a press with
 * PASS_ON_KEY. over_ follows the pointer in either state, but disabled_ blocks skin changes and
 * the event, so the disabled skin stays until enableButton.
 */
#include "common/ui/combo/ComboBasis.h"

#include "common/ui/EditorArt.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace lexmoor {

ComboBasis::ComboBasis(double breite) : art_(rt::Symbols::create("ComboBasis")) {
  addChild(art_);
  skins_ = std::make_unique<SkinSet>(*art_, std::initializer_list<const char*>{"_up_mc", "_over_mc", "_down_mc", "_disabled_mc"});
  skins_->setWidth(breite);
  skins_->show("_up_mc");
  tex_ = EditorArt::text(*art_, "_tex");
  if (tex_) {
    tex_->setX(3);
    tex_->setY(1);
    // The text starts at 3 and stays clear of the right end: for breite 200 it is 172 wide and
    // ends at 175.
    tex_->setWidth(breite - 28);
    tex_->setText("Test");
  }
  setMouseChildren(false);
  addEventListener(rt::MouseEvent::MOUSE_OVER, [this](rt::Event&) {
    over_ = true;
    if (!disabled_) skins_->show("_over_mc");
  });
  addEventListener(rt::MouseEvent::MOUSE_OUT, [this](rt::Event&) {
    over_ = false;
    if (!disabled_) skins_->show("_up_mc");
  });
  addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
    over_ = true;
    if (disabled_) return;
    skins_->show("_down_mc");
    // Sent on the press, not on the release, and after the down skin is in place.
    rt::Event pass(PASS_ON_KEY, {}, true);
    dispatchEvent(pass);
  });
  addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) {
    if (disabled_) return;
    if (skins_->shown() == "_down_mc") skins_->show("_up_mc");
    if (over_) skins_->show("_over_mc");
  });
}

void ComboBasis::setText(const std::string& text) {
  if (tex_) tex_->setText(text);
}

void ComboBasis::enableButton() {
  disabled_ = false;
  if (tex_) tex_->setAlpha(1);
  // Returns to the up skin even with the pointer on the face; the over skin comes back with a
  // later mouse event.
  skins_->show("_up_mc");
}

void ComboBasis::disableButton() {
  disabled_ = true;
  if (tex_) tex_->setAlpha(0.4);
  skins_->show("_disabled_mc");
}

}  // namespace lexmoor
