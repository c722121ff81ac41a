/*
 * Draws a bar whose visible part is set by scaling a white mask, with a text centred over it. The
 * constructor builds the mask from the bar's bounds; without the bar clip there is no mask, and
 * the setters still work but reveal nothing.
 */
#include "donation/Thermometer.h"

#include <algorithm>
#include <cmath>

#include "common/ui/EditorArt.h"
#include "common/ui/TextHandler.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/trace/Trace.h"

namespace lexmoor {

Thermometer::Thermometer(std::shared_ptr<rt::MovieClip> art) : art_(std::move(art)) {
  EditorArt::adopt(*this, art_);
  bar_ = EditorArt::clip(*art_, "line_mc");
  if (!bar_) return;
  bar_->gotoAndStop(1);
  // The bounds are in the bar's own coordinates, and the mask below takes the bar's position, so
  // both line up. A size of at least 1 avoids an empty bitmap.
  const auto box = bar_->getBounds(bar_.get());
  auto white = std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(
      std::max(1, static_cast<int>(std::ceil(box.width))), std::max(1, static_cast<int>(std::ceil(box.height))), false,
      0xFFFFFFFF));
  white->setX(box.x);
  white->setY(box.y);
  mask_ = std::make_shared<rt::Sprite>();
  mask_->addChild(white);
  mask_->setX(bar_->x());
  mask_->setY(bar_->y());
  art_->addChild(mask_);
  bar_->setMask(mask_);
  setMyPercent(0);
}

Thermometer::~Thermometer() {
  if (text_) text_->disposePixels();
}

void Thermometer::setMyPercent(double fraction) {
  percent_ = fraction;
  if (!mask_) return;
  // percent_ keeps the value as given, while the mask uses a limited one: 1.4 shows as 1.
  const double shown = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
  // The white bitmap's own width is the bar's; the container's scale cuts it down.
  mask_->setScaleX(std::max(shown, 1e-6));
}

double Thermometer::shownWidth() const {
  if (!bar_ || !mask_) return 0;
  return bar_->width() * mask_->scaleX();
}

void Thermometer::setText(const std::string& text) {
  if (text_) {
    removeChild(text_.get());
    text_->disposePixels();
    text_.reset();
  }
  try {
    text_ = TextHandler::createHeaderText(text, TextHandler::mainFont, TextHandler::donateMoney);
  } catch (const TextHandler::FontError& e) {
    rt::trace("charity: percentage not shown: ", e.what());
    return;
  }
  addChild(text_);
  const double barX = bar_ ? bar_->x() : 0, barY = bar_ ? bar_->y() : 0, barW = bar_ ? bar_->width() : 0;
  // With the bar at 20, 300 wide, and a text 60 wide, x is 20 + 150 + 10 - 30 = 150.
  text_->setX(barX + barW / 2 + 10 - text_->width() / 2);
  text_->setY(barY - text_->height() + 11);
}

}  // namespace lexmoor
