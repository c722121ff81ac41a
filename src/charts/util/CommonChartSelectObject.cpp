/*
 * Draws a round marker in its sequence's colour and animates its size on selection. The two flags
 * differ at first: highlighted_ starts true, so a link works before any selection, while
 * unselected_ starts true as well, so the first select enlarges the dot.
 */
#include "charts/util/CommonChartSelectObject.h"

#include <algorithm>
#include <cmath>

#include "runtime/time/Tween.h"

namespace lexmoor {

CommonChartSelectObject::CommonChartSelectObject(int index, std::shared_ptr<DataSequence> sequence, double radius,
                                                 bool special)
    : ChartSelectObject(index, std::move(sequence)), radius_(radius) {
  setMouseChildren(false);
  // The sequence argument has been moved into the base by now; color() reads it from there.
  auto& g = smalli_->graphics();
  if (special) {
    g.lineStyle(2, 0xFFFFFF, 0);
    g.beginFill(color());
    g.drawCircle(0, 0, radius);
    g.endFill();
    g.lineStyle(2, 0xFFFFFF, 0.4);
    g.beginFill(0xFFFFFF, 0.2);
    g.drawCircle(0, 0, std::max(1.0, radius * 0.5));
    g.endFill();
  } else {
    g.lineStyle(1, 0xFFFFFF, 0.2);
    g.beginFill(color());
    g.drawCircle(0, 0, radius);
    g.endFill();
  }
  addChild(smalli_);
}

double CommonChartSelectObject::distanceX(double x) const { return std::abs(x - this->x()); }
double CommonChartSelectObject::distanceY(double y) const { return std::abs(y - this->y()); }

void CommonChartSelectObject::sizeTo(double width) {
  // The tween holds the shape weakly, so a marker removed during the animation is not kept alive
  // or touched.
  std::weak_ptr<rt::Shape> weak = smalli_;
  rt::Tween::start(
      smalli_.get(), "width",
      [weak](double w) {
        if (auto s = weak.lock()) {
          s->setWidth(w);
          s->setHeight(w);
        }
      },
      rt::Easing::None, smalli_->width(), width, 0.06);
}

void CommonChartSelectObject::select() {
  highlighted_ = true;
  if (!unselected_) return;
  unselected_ = false;
  // Radius 5 grows to 14.5; deSelect returns it to 11, the circle's 10 plus its line width of 1.
  sizeTo(radius_ * 2.5 + 2);
}

void CommonChartSelectObject::deSelect() {
  // Set before the early return, so a marker that was never selected also loses its link, without
  // starting a tween.
  highlighted_ = false;
  if (unselected_) return;
  unselected_ = true;
  sizeTo(radius_ * 2 + 1);
}

}  // namespace lexmoor
