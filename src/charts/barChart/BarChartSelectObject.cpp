/*
 * Draws a bar's highlight once, fully transparent, and afterwards only fades its alpha in and out.
 * The two distance methods give the hover code the values by which it ranks bars.
 */
#include "charts/barChart/BarChartSelectObject.h"

#include <algorithm>
#include <cmath>

#include "common/ui/AlphaFade.h"
#include "runtime/display/GlowFilter.h"

namespace lexmoor {

BarChartSelectObject::BarChartSelectObject(int index, std::shared_ptr<DataSequence> sequence, double width,
                                           double height, double thickness)
    : ChartSelectObject(index, std::move(sequence)), width_(width), height_(height), thickness_(thickness) {
  setMouseChildren(false);
  auto& g = smalli_->graphics();
  g.lineStyle(0, color(), 0);
  g.beginFill(0xFFFFFF, 0.2);
  g.drawRoundRect(-width / 2, 0, width, height, 2, 2);
  g.endFill();
  smalli_->setFilters({std::make_shared<rt::GlowFilter>(0xFFFFFF, 0.7, 8, 8, 2.8, 3)});
  smalli_->setAlpha(0);
  addChild(smalli_);
}

// The product is a ranking value, not a pixel distance: for a 20 wide bar centred at 100 without
// thickness, 100 gives -100, an edge gives 0 and 120 gives 300.
double BarChartSelectObject::distanceX(double x) const {
  const double left = this->x() - width_ / 2 - thickness_ / 2;
  const double right = this->x() + width_ / 2 + thickness_ / 2;
  return (x - left) * (x - right);
}

double BarChartSelectObject::distanceY(double y) const {
  return std::min(std::abs(y - this->y()), std::abs(y - (this->y() + height_ - 1)));
}

void BarChartSelectObject::select() {
  // Repeated calls while selected must not start the fade again.
  if (!unselected_) return;
  unselected_ = false;
  AlphaFade::to(smalli_, 1, 0.14);
}

void BarChartSelectObject::deSelect() {
  if (unselected_) return;
  unselected_ = true;
  AlphaFade::to(smalli_, 0, 0.14);
}

}  // namespace lexmoor
