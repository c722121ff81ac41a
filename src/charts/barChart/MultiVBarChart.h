#pragma once
#include "charts/ChartWithAxes.h"

namespace lexmoor {

// Vertical bars for one or more sequences over a shared x axis, grouped side by side in each x
// slot or stacked.
class MultiVBarChart : public ChartWithAxes {
 public:
  // Raises "No datasequences to draw a chart with given!" for an empty collection.
  MultiVBarChart(double width, double height, std::shared_ptr<ChartDataCollection> collection,
                 std::string xCaption, std::string yCaption, ChartFormatter xHoverFormatter,
                 ChartFormatter yHoverFormatter, bool withLegend = true, bool stacked = false,
                 double spaceInbetweenBars = 0, double spaceInbetweenBargroups = 0.2,
                 ChartFormatter xAxisFormatter = {}, ChartFormatter yAxisFormatter = {}, std::uint32_t textColor = 0,
                 std::uint32_t lineColor = 0, int xRot = 0);

  void setFillingMode(int mode) override;
  void createChart() override;

  double spaceInbetweenBargroups, spaceInbetweenBars;
  double spaceAvailable = 10000;

 private:
  void computeRanges();
  void drawGrouped(int j, rt::Shape& drawing);
  void drawStacked(int j, rt::Shape& drawing);
  double zeroLine() const;
};

}  // namespace lexmoor
