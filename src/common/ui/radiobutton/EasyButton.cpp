/*
 * Keeps an on/off flag and mirrors it in the visibility of the art's selected_mc child, where
 * there is one.
 */
#include "common/ui/radiobutton/EasyButton.h"

#include "common/ui/EditorArt.h"

namespace lexmoor {

EasyButton::EasyButton(std::shared_ptr<rt::MovieClip> art) {
  selected_ = EditorArt::clip(*art, "selected_mc");
  EditorArt::adopt(*this, art);
  setMouseEnabled(false);
  setMouseChildren(false);
}

void EasyButton::setIsOn(bool on) {
  on_ = on;
  if (selected_) selected_->setVisible(on);
}

}  // namespace lexmoor
