/*
 * Supplies a PressButton that passes true as the base's third argument and takes its tap sound
 * from AudioDialog.
 */
#include "donation/CloseButton.h"

#include "common/ui/diverse/AudioDialog.h"

namespace lexmoor {

CloseButton::CloseButton(std::shared_ptr<rt::MovieClip> art, bool no) : PressButton(std::move(art), no, true) {}

std::shared_ptr<SoundObject> CloseButton::tapSound() const { return AudioDialog::tapSound2; }

}  // namespace lexmoor
