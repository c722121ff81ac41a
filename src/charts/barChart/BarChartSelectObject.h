#pragma once
#include "charts/util/ChartSelectObject.h"

namespace lexmoor {

// The marker of one bar: a white glow over the bar that fades in while selected. It stands at
// the top centre of its bar.
class BarChartSelectObject : public ChartSelectObject {
 public:
  BarChartSelectObject(int index, std::shared_ptr<DataSequence> sequence, double width, double height,
                       double thickness = 0);

  // Negative over the bar (lowest at its centre), positive beside it.
  double distanceX(double x) const override;
  // To the nearer of the bar's top and bottom.
  double distanceY(double y) const override;
  double distanceZ(double) const override { return 0; }
  void select() override;
  void deSelect() override;
  bool isSelected() const { return !unselected_; }
  double barWidth() const { return width_; }
  double barHeight() const { return height_; }

 private:
  double width_, height_, thickness_;
  bool unselected_ = true;
};

}  // namespace lexmoor
