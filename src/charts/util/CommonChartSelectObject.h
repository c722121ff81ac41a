#pragma once
#include "charts/util/ChartSelectObject.h"

namespace lexmoor {

// The dot on a curve point; it grows a little while selected.
class CommonChartSelectObject : public ChartSelectObject {
 public:
  CommonChartSelectObject(int index, std::shared_ptr<DataSequence> sequence, double radius = 5, bool special = false);

  double distanceX(double x) const override;
  double distanceY(double y) const override;
  double distanceZ(double) const override { return 0; }
  void select() override;
  void deSelect() override;
  bool isSelected() const { return !unselected_; }

 private:
  void sizeTo(double width);

  double radius_;
  bool unselected_ = true;
};

}  // namespace lexmoor
