#pragma once
#include <memory>
#include <string>
#include <vector>

#include "charts/ChartWithAxes.h"
#include "games/lexmoor/statistics/ChartTitleBlock.h"
#include "runtime/display/Sprite.h"

namespace lexmoor {

// A titled chart in the statistics and information screens: a curve (type 0) or bars (type 1)
// of a plain series, rebuilt at every refresh.
class StasiDiaElement : public rt::Sprite {
 public:
  StasiDiaElement(double scale, int type, double chartHeight);

  // The series needs at least one entry; what is not a finite number is charted as 0.
  void refreshContent(const std::vector<double>& data, const std::string& title);
  double blockHeight() const { return part_->blockHeight() + 25 + chartHeight_; }
  const std::shared_ptr<ChartWithAxes>& chart() const { return chart_; }
  const std::shared_ptr<ChartTitleBlock>& titleBlock() const { return part_; }

  // The axis labels: periods back from now along x, thousands and millions along y.
  static std::string xLabel(double value, std::size_t maxData);
  static std::string yLabel(double value);

 private:
  int type_;
  double chartHeight_;
  std::shared_ptr<ChartTitleBlock> part_ = std::make_shared<ChartTitleBlock>();
  std::shared_ptr<ChartWithAxes> chart_;
};

}  // namespace lexmoor
