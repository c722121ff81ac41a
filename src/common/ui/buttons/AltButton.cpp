/*
 * Adds a status text to a press button as a rendered bitmap child. Each message replaces the
 * bitmap before it, and isError follows whether one is held.
 */
#include "common/ui/buttons/AltButton.h"

#include "common/ui/TextHandler.h"
#include "common/ui/diverse/AudioDialog.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/trace/Trace.h"

namespace lexmoor {

AltButton::AltButton(std::shared_ptr<rt::MovieClip> art, bool no)
    : PressButton(art ? std::move(art) : rt::Symbols::create("AltButton"), no, true) {}

std::shared_ptr<SoundObject> AltButton::tapSound() const { return AudioDialog::tapSound2; }

void AltButton::setErrorMessage(const std::optional<std::string>& s) {
  // The old line goes first, so that it cannot count in the width measured below.
  if (status_) {
    removeChild(status_.get());
    status_->disposePixels();
    status_.reset();
  }
  if (!s) return;
  // Measured in the button's own space, so a scaled button lays its status out the same.
  double w = getBounds(this).width;
  try {
    // A button 400 wide gets a text 330 wide.
    status_ = TextHandler::createTextArea(*s, w - 70, TextHandler::mainFont, TextHandler::redShopHeader, "center");
  } catch (const TextHandler::FontError& e) {
    rt::trace("status line not shown: ", e.what());
    // status_ is still null here, so isError is false after a text that could not be drawn.
    return;
  }
  addChild(status_);
  status_->setX(67 + getBounds(this).width / 2 - status_->width() / 2);
  if (press) status_->setY(press->y() + press->height() - 20);
}

}  // namespace lexmoor
