/*
 * Looks up the icon and the cross inside it once; either stays null when the art lacks it, which
 * the later calls check.
 */
#include "common/ui/buttons/NewButton.h"

#include "common/ui/EditorArt.h"
#include "common/ui/diverse/AudioDialog.h"
#include "runtime/art/Symbols.h"

namespace lexmoor {

NewButton::NewButton(std::shared_ptr<rt::MovieClip> art, bool no)
    : PressButton(art ? std::move(art) : rt::Symbols::create("NewButton"), no, true) {
  if (no) return;
  icon_ = EditorArt::clip(*art_, "icon_mc");
  if (icon_) {
    icon_->gotoAndStop(1);
    icon_->setMouseEnabled(false);
    cross_ = EditorArt::clip(*icon_, "canc_mc");
    if (cross_) cross_->setVisible(false);
  }
  art_->gotoAndStop(1);
}

// Frames count from 1, so LocalList (2) shows frame 3. With blue false the button's own art stays
// on its current frame.
void NewButton::setConfiguration(bool blue, int symbol) {
  if (blue) art_->gotoAndStop(2);
  if (icon_) icon_->gotoAndStop(symbol + 1);
}

void NewButton::canc(bool on) {
  if (cross_) cross_->setVisible(on);
}

std::shared_ptr<SoundObject> NewButton::tapSound() const { return AudioDialog::tapSound1; }

}  // namespace lexmoor
