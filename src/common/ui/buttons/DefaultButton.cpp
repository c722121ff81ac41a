/*
 * Supplies PressButton with the tap sound and the pressed alpha it asks for, and leaves the
 * pressed clip's frame alone.
 */
#include "common/ui/buttons/DefaultButton.h"

#include "common/ui/diverse/AudioDialog.h"
#include "runtime/display/Bitmap.h"

namespace lexmoor {

DefaultButton::DefaultButton(std::shared_ptr<rt::MovieClip> art, bool no) : PressButton(std::move(art), no, false) {}

std::shared_ptr<SoundObject> DefaultButton::tapSound() const { return AudioDialog::tapSound3; }

double DefaultButton::pressedAlpha() const { return b ? b->alpha() : 1; }

}  // namespace lexmoor
