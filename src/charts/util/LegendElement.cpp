/*
 * Builds a legend entry from a name and an optional icon, and keeps its on/off state. The text is
 * measured before the icon is placed, as the icon is aligned to the text's height and then pushes
 * the text right. A click flips the state, starts a fade and finally notifies listeners.
 */
#include "charts/util/LegendElement.h"

#include "charts/ChartDataCollection.h"
#include "charts/IChartTarget.h"
#include "charts/util/ChartText.h"
#include "common/ui/AlphaFade.h"
#include "runtime/display/MouseEvent.h"

namespace lexmoor {

LegendElement::LegendElement(const DataSequence& sequence, int index, IChartTarget& chart, bool circle)
    : index_(index) {
  const bool embedded = chart.dataMyCollection() && chart.dataMyCollection()->useEmbededFont();
  text_ = ChartText::field(sequence.name(), ChartText::sansFont(embedded), 14.5, 0x222222, false, 1000, 23);
  // Cuts the 1000 wide field down to its text plus 4; a name without any character box leaves a
  // width of 4.
  text_->setWidth(ChartText::lastCharRight(*text_).value_or(0) + 4);
  addChild(text_);
  if (circle) {
    const auto colour = sequence.averageColor();
    disc_ = std::make_shared<rt::Shape>();
    disc_->graphics().beginFill(colour);
    disc_->graphics().drawCircle(0, 0, 3);
    disc_->graphics().endFill();
    auto ring = std::make_shared<rt::Shape>();
    ring->graphics().lineStyle(1.5, colour);
    ring->graphics().drawCircle(0, 0, 6);
    auto icon = std::make_shared<rt::Sprite>();
    icon->addChild(ring);
    icon->addChild(disc_);
    // The icon is drawn around its origin, so moving it by half its width puts its left edge at 0.
    // An icon 14 wide sits at 7 and the text starts at 22.
    const double half = icon->width() / 2;
    icon->setX(half);
    icon->setY(text_->fieldHeight() / 2 - 2);
    addChild(icon);
    text_->setX(icon->x() + half + 8);
  }
  setMouseChildren(false);
  addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { click(); });
}

void LegendElement::click() {
  active_ = !active_;
  // A disc can vanish because the ring stays; without an icon the name only dims, so it can still
  // be seen.
  const double target = active_ ? 1 : (disc_ ? 0 : 0.25);
  if (disc_)
    AlphaFade::to(disc_, target, 0.2);
  else
    AlphaFade::to(text_, target, 0.2);
  dispatchEvent(CLICKED);
}

}  // namespace lexmoor
