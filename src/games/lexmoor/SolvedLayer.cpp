/*
 * Draws a line through three tweens, each started by the finish event of the one before: being
 * added to the stage starts the growth, then come the hold and the fade, and finally the layer
 * leaves its parent. Colour, alpha and thickness come from Settings::presentTheme, which must be
 * set before a layer is built.
 */
#include "games/lexmoor/SolvedLayer.h"

#include "games/lexmoor/Settings.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "runtime/display/Shape.h"
#include "runtime/time/Tween.h"

namespace lexmoor {

SolvedLayer::SolvedLayer(double startX, double startY, double endX, double endY)
    : startX_(startX), startY_(startY), endX_(endX), endY_(endY), line_(std::make_shared<rt::Shape>()) {
  const ToolTable& hint = Settings::presentTheme->hintTools();
  color_ = static_cast<std::uint32_t>(hint.spriteTint);
  if (auto tint = Settings::createColorTransform(hint.spriteTint)) line_->setColorTransform(*tint);
  setAlpha(hint.spriteAlpha);
  addChild(line_);
  setMouseEnabled(false);
  addEventListener("addedToStage", [this](rt::Event&) {
    auto grow = rt::Tween::start(this, "temp", [this](double v) { drawTo(v); }, rt::Easing::RegularOut, 0, 1, 0.8);
    grow->addEventListener(rt::Tween::MOTION_FINISH, [this](rt::Event&) { hold(); });
  });
}

void SolvedLayer::drawTo(double fraction) {
  temp_ = fraction;
  auto& g = line_->graphics();
  // Without clearing, the shorter lines of earlier steps would stay under the new one.
  g.clear();
  g.lineStyle(Settings::presentTheme->selectColorsSearchTable.lineThickness, color_, 1);
  g.moveTo(startX_, startY_);
  // Going from x 10 to 50, a fraction of 0.5 ends the line at 30.
  g.lineTo(startX_ + temp_ * (endX_ - startX_), startY_ + temp_ * (endY_ - startY_));
}

void SolvedLayer::hold() {
  auto wait = rt::Tween::start(this, "temp", [this](double v) { temp_ = v; }, rt::Easing::None, 0, 1, 1.5);
  wait->addEventListener(rt::Tween::MOTION_FINISH, [this](rt::Event&) { fadeOut(); });
}

void SolvedLayer::fadeOut() {
  // Starts from the current alpha, which the theme set, so the line does not jump to full strength
  // first.
  auto fade = rt::Tween::start(this, "alpha", [this](double v) { setAlpha(v); }, rt::Easing::None, alpha(), 0, 0.7);
  fade->addEventListener(rt::Tween::MOTION_FINISH, [this](rt::Event&) {
    if (auto p = parent()) p->removeChild(this);
  });
}

}  // namespace lexmoor
