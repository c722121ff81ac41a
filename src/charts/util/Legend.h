#pragma once
#include <memory>
#include <vector>

#include "charts/util/ILegend.h"
#include "charts/util/LegendElement.h"
#include "runtime/display/Sprite.h"

namespace lexmoor {

class IChartTarget;

// One entry per sequence, in centred rows no wider than the legend; a click on an entry shows or
// hides its sequence in the chart.
class Legend : public rt::Sprite, public ILegend {
 public:
  Legend(IChartTarget& target, double width);

  bool isActive(int index) const override;
  void updateNumbers(bool) override {}
  bool areAllInActive() const override;
  bool areAllInActiveBut1() const override;

  const std::vector<std::shared_ptr<LegendElement>>& entries() const { return entries_; }
  const std::vector<std::shared_ptr<rt::Sprite>>& rows() const { return rows_; }
  double legendHeight() const { return height_; }

 private:
  int activeCount() const;

  IChartTarget& target_;
  std::vector<std::shared_ptr<LegendElement>> entries_;
  std::vector<std::shared_ptr<rt::Sprite>> rows_;
  double height_ = 0;
};

}  // namespace lexmoor
