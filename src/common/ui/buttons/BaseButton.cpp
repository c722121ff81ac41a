/*
 * Draws the two looks of a theme clip into bitmaps and swaps their visibility as the pointer
 * enters, presses or leaves. takeSprite has to supply a clip first; until then over and out return
 * early. A click is sent on as INTERACTION, and the release watch brings the normal look back when
 * the finger lifts elsewhere on the stage.
 */
#include "common/ui/buttons/BaseButton.h"

#include <cmath>

#include "common/ui/diverse/AudioDialog.h"
#include "common/ui/diverse/SoundObject.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace lexmoor {
namespace {
void freeBitmap(std::shared_ptr<rt::Bitmap>& bitmap) {
  if (!bitmap) return;
  bitmap->disposePixels();
  bitmap.reset();
}
}  // namespace

BaseButton::BaseButton() : release_(*this, [this](rt::Event& e) { out(&e); }) {
  addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { dispatchEvent(INTERACTION); });
  addEventListener(rt::MouseEvent::MOUSE_OVER, [this](rt::Event& e) { over(&e); });
  addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) { over(&e); });
  addEventListener(rt::MouseEvent::MOUSE_OUT, [this](rt::Event& e) { out(&e); });
  setMouseChildren(false);
}

BaseButton::~BaseButton() {
  freeBitmap(normal_);
  freeBitmap(pressed_);
}

std::shared_ptr<rt::Bitmap> BaseButton::drawFrame(rt::DisplayObject& container, rt::MovieClip& v, int frame) {
  v.gotoAndStop(frame);
  // The look is drawn from the origin, so the bitmap must reach the art's far edge, not just its
  // width: a theme's art may start right of its origin.
  auto box = container.getBounds(&container);
  // Art at x 20 and 100 wide gets 20 + 100 + 10 = 130 pixels; art at x -5 gets 110, as a negative
  // start adds nothing.
  auto w = static_cast<int>(std::ceil(std::max(box.x, 0.0) + box.width + 10));
  auto h = static_cast<int>(std::ceil(std::max(box.y, 0.0) + box.height + 10));
  auto data = std::make_shared<rt::BitmapData>(std::max(1, w), std::max(1, h), true, 0);
  data->draw(container, rt::Matrix(), nullptr, rt::StageQuality::High);
  auto bitmap = std::make_shared<rt::Bitmap>(data, true);
  // The clip was enlarged by kLookScale before drawing, so the inverse shows it at its own size.
  bitmap->setScaleX(1 / kLookScale);
  bitmap->setScaleY(1 / kLookScale);
  return bitmap;
}

void BaseButton::takeSprite(const std::shared_ptr<rt::MovieClip>& v) {
  // The same clip handed in again keeps the bitmaps already drawn.
  if (!v || v == taken_) return;
  removeChildren();
  taken_ = v;

  auto container = std::make_shared<rt::Sprite>();
  container->addChild(v);
  v->setScaleX(kLookScale);
  v->setScaleY(kLookScale);
  freeBitmap(normal_);
  freeBitmap(pressed_);
  rt::Stage* stage = qualityStage;
  if (stage) stage->setQuality(rt::StageQuality::High);
  normal_ = drawFrame(*container, *v, 1);
  pressed_ = drawFrame(*container, *v, 2);
  if (stage) stage->setQuality(rt::StageQuality::Low);
  // The clip leaves the temporary container, while taken_ keeps it for the comparison above.
  container->removeChildren();

  addChild(pressed_);
  addChild(normal_);
  pressed_->setVisible(false);
}

void BaseButton::over(rt::Event*) {
  if (!pressed_ || !normal_) return;
  // MOUSE_OVER and MOUSE_DOWN both lead here, so one press can call this twice; the sound plays
  // only when the pressed look is not showing yet.
  if (!pressed_->visible()) {
    if (auto sound = AudioDialog::tapSound2) sound->playSound();
  }
  pressed_->setVisible(true);
  normal_->setVisible(false);
}

void BaseButton::out(rt::Event*) {
  if (!pressed_ || !normal_) return;
  pressed_->setVisible(false);
  normal_->setVisible(true);
}

}  // namespace lexmoor
