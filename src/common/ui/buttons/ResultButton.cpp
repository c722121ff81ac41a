/*
 * Runs a button in one of two modes fixed at construction. In bitmap mode the art is taken apart
 * into layers, each is drawn with the topper into its own bitmap, and the art is dropped; later
 * text changes go to the detached fields and are drawn again. In overlay mode the art stays and
 * only the pressed clip's alpha changes. over and out switch the look in both modes, and clicked2
 * reports the interaction.
 */
#include "common/ui/buttons/ResultButton.h"

#include <cmath>

#include "common/ui/EditorArt.h"
#include "common/ui/diverse/AudioDialog.h"
#include "common/ui/radiobutton/EasyButton.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace lexmoor {
namespace {
// A layer 100.2 wide with addme 15 gives 116 pixels. An empty layer still gets at least 1 by 1.
std::shared_ptr<rt::BitmapData> lookData(const rt::Sprite& layer, double addme) {
  auto w = static_cast<int>(std::ceil(layer.width() + addme));
  auto h = static_cast<int>(std::ceil(layer.height() + addme));
  return std::make_shared<rt::BitmapData>(std::max(1, w), std::max(1, h), true, 0);
}

std::shared_ptr<rt::Bitmap> lookBitmap(const std::shared_ptr<rt::BitmapData>& data) {
  auto bitmap = std::make_shared<rt::Bitmap>(data, true);
  bitmap->setScaleX(1 / ResultButton::kLookScale);
  bitmap->setScaleY(1 / ResultButton::kLookScale);
  return bitmap;
}
}  // namespace

ResultButton::ResultButton(std::shared_ptr<rt::MovieClip> art, double addme, bool createBitmaps, bool noListeners)
    : TapButton(std::move(art)), bitmapMode_(createBitmaps) {
  topper = std::make_shared<rt::Sprite>();
  if (bitmapMode_) {
    buildBitmaps(addme);
  } else {
    pressedClip_ = EditorArt::clip(*art_, "pressed_mc");
    if (pressedClip_) pressedClip_->setAlpha(0);
  }
  if (!noListeners) installHandlers(true);
}

ResultButton::~ResultButton() = default;

void ResultButton::buildBitmaps(double addme) {
  text_ = EditorArt::text(*art_, "text");
  if (!text_) text_ = EditorArt::text(*art_, "tex");
  // The text and the check mark move to the topper, so they are drawn over both looks.
  if (text_) topper->addChild(text_);
  if (auto choice = EditorArt::clip(*art_, "choice")) {
    choic = std::make_shared<EasyButton>(choice);
    topper->addChild(choic);
  }

  pressedLayer_ = std::make_shared<rt::Sprite>();
  normalLayer_ = std::make_shared<rt::Sprite>();
  pressedClip_ = EditorArt::clip(*art_, "pressed_mc");
  if (pressedClip_) {
    pressedClip_->setScaleX(pressedClip_->scaleX() * kLookScale);
    pressedClip_->setScaleY(pressedClip_->scaleY() * kLookScale);
    pressedLayer_->addChild(pressedClip_);
  }
  pressedData_ = lookData(*pressedLayer_, addme);
  pressedBitmap_ = lookBitmap(pressedData_);
  redrawPressed();

  // The text, check mark and pressed clip have been moved out by now, so the lowest child left
  // serves as the normal look.
  if (art_->numChildren() > 0) {
    // A child that is not a MovieClip is still drawn, but normalClip_ stays null and setLookText
    // then skips the normal look.
    normalClip_ = std::dynamic_pointer_cast<rt::MovieClip>(art_->getChildAt(0));
    auto bottom = art_->getChildAt(0);
    bottom->setScaleX(bottom->scaleX() * kLookScale);
    bottom->setScaleY(bottom->scaleY() * kLookScale);
    normalLayer_->addChild(bottom);
  }
  normalData_ = lookData(*normalLayer_, addme);
  normalBitmap_ = lookBitmap(normalData_);
  redrawBottom();

  removeChildren();
  // From here on art_ is null in bitmap mode; work with the layers and clips instead.
  art_.reset();
  addChild(normalBitmap_);
}

void ResultButton::redraw(const std::shared_ptr<rt::Sprite>& layer, const std::shared_ptr<rt::BitmapData>& data) {
  if (!layer || !data) return;
  // The bitmap is transparent, so without clearing the old text would show through the new.
  data->fillRect(data->rect(), 0);
  data->draw(*layer, rt::Matrix(), nullptr, rt::StageQuality::High);
  // The clips in the layers were enlarged in buildBitmaps, but the topper was not, so it gets its
  // scale here.
  data->draw(*topper, rt::Matrix().scale(kLookScale, kLookScale), nullptr, rt::StageQuality::High);
}

void ResultButton::redrawPressed() { redraw(pressedLayer_, pressedData_); }
void ResultButton::redrawBottom() { redraw(normalLayer_, normalData_); }

void ResultButton::mytext(const std::string& text) {
  // Only buildBitmaps sets text_, so this does nothing in overlay mode.
  if (!text_) return;
  text_->setText(text);
  redrawPressed();
  redrawBottom();
}

void ResultButton::setLookText(bool pressedLook, const char* child, const std::string& text) {
  if (!bitmapMode_) return;
  const auto& clip = pressedLook ? pressedClip_ : normalClip_;
  if (!clip) return;
  if (auto field = EditorArt::text(*clip, child)) field->setText(text);
  pressedLook ? redrawPressed() : redrawBottom();
}

void ResultButton::setbuttontext(const std::string& text) { setLookText(true, "title", text); }
void ResultButton::setbottomtext(const std::string& text) { setLookText(false, "title", text); }
void ResultButton::setbuttonaddytext(const std::string& text) { setLookText(true, "addy", text); }
void ResultButton::setbottomaddytext(const std::string& text) { setLookText(false, "addy", text); }

bool ResultButton::showsPressedLook() const {
  if (bitmapMode_) return pressedBitmap_ && pressedBitmap_->parent() == this;
  return pressedClip_ && pressedClip_->alpha() > 0;
}

void ResultButton::over(rt::Event*) {
  // isOver_ is set even while deactivated, so the sound plays once until out clears it.
  if (isOver_) return;
  if (bitmapMode_)
    play(AudioDialog::tapSound1);
  else
    play(altSound ? AudioDialog::tapSoundContext : AudioDialog::tapSound3);
  isOver_ = true;
  if (deactivated_) return;
  if (bitmapMode_) {
    // The pressed bitmap goes on top of the normal one, which stays in place; its parent is what
    // showsPressedLook checks.
    if (pressedBitmap_ && pressedBitmap_->parent() != this) addChild(pressedBitmap_);
  } else if (pressedClip_) {
    pressedClip_->setAlpha(1);
  }
}

void ResultButton::out(rt::Event*) {
  isOver_ = false;
  if (bitmapMode_) {
    if (pressedBitmap_ && pressedBitmap_->parent() == this) removeChild(pressedBitmap_.get());
  } else if (pressedClip_) {
    pressedClip_->setAlpha(0);
  }
}

void ResultButton::clicked2(rt::Event*) {
  if (!deactivated_) interaction();
}

void ResultButton::dispose() {
  // Handlers go before the pixels, so no event reaches a button whose bitmaps are freed. Overlay
  // mode has no pixel data and skips the loop's work.
  removeHandlers();
  removeAllEventListeners();
  for (const auto& data : {pressedData_, normalData_})
    if (data) data->dispose();
  removeChildren();
}

}  // namespace lexmoor
