/*
 * Draws a fixed scene once and afterwards reacts only to input. Button events repaint the button
 * through paintButton or raise the tap count, while back keys and deactivations arrive through
 * listeners on the stage and the application. state reports these counters and the pressed flag as
 * JSON.
 */
#include "launch/TestStage.h"

#include "runtime/device/NativeApplication.h"
#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace lexmoor {
namespace {
constexpr std::uint32_t kButtonUp = 0x2E7D32, kButtonDown = 0xF9A825;
}

TestStage::TestStage(int width, int height) {
  // Design size 640 wide; the root scales to the stage as the game's root will.
  setScaleX(width / 640.0);
  // Each axis scales on its own, so other proportions stretch the scene: 640x960 gives scaleX 1
  // and scaleY about 0.845.
  setScaleY(height / 1136.0);
  auto background = addChild(std::make_shared<rt::Shape>());
  background->graphics().beginLinearGradientFill({0x1A237E, 0x4A148C}, {1, 1}, {0, 255},
                                                 rt::Matrix::gradientBox(640, 1136, 3.14159265 / 2));
  background->graphics().drawRect(0, 0, 640, 1136);
  auto disc = addChild(std::make_shared<rt::Shape>());
  disc->graphics().beginFill(0xE53935);
  disc->graphics().drawCircle(160, 200, 80);
  disc->graphics().endFill();
  disc->graphics().lineStyle(6, 0xFFFFFF, 0.8);
  disc->graphics().moveTo(380, 140);
  disc->graphics().lineTo(560, 280);
  button_ = addChild(std::make_shared<rt::Sprite>());
  button_->setName("button");
  button_->setX(170);
  button_->setY(700);
  button_->setFilters({std::make_shared<rt::DropShadowFilter>(6, 45, 0x000000, 0.6, 8, 8, 1, 2)});
  paintButton(false);

  button_->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { paintButton(true); });
  // A pointer dragged off the button ends the pressed look without waiting for a release.
  button_->addEventListener(rt::MouseEvent::MOUSE_OUT, [this](rt::Event&) { paintButton(false); });
  button_->addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { paintButton(false); });
  button_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { ++taps_; });
  // The stage is asked for only after this object has been added, since the constructor runs
  // before that.
  addEventListener("addedToStage", [this](rt::Event&) {
    // The stage and the application outlive this object: listen only while it lives.
    stage()->addEventListener(rt::KeyboardEvent::KEY_DOWN, [this, alive = aliveToken()](rt::Event& e) {
      // The token is captured by value and tested before any member is touched, because this
      // object may already be gone.
      if (!*alive) return;
      auto& key = static_cast<rt::KeyboardEvent&>(e);
      if (key.keyCode != rt::Keyboard::BACK) return;
      ++backKeys_;
      key.preventDefault();
    });
  });
  rt::NativeApplication::instance().addEventListener("deactivate", [this, alive = aliveToken()](rt::Event&) {
    if (*alive) ++deactivations_;
  });
}

void TestStage::paintButton(bool pressed) {
  pressed_ = pressed;
  auto& g = button_->graphics();
  // Clearing first keeps repaints from piling shapes up in the button's graphics.
  g.clear();
  g.beginFill(pressed ? kButtonDown : kButtonUp);
  g.drawRoundRect(0, 0, 300, 120, 40);
}

nlohmann::json TestStage::state() const {
  return {{"taps", taps_}, {"pressed", pressed_}, {"backKeys", backKeys_}, {"deactivations", deactivations_}};
}

}  // namespace lexmoor
