#pragma once
#include <vector>

#include "charts/ChartWithAxes.h"

namespace lexmoor {

// Each sequence as a smooth curve through its points (a natural cubic spline over the point's
// place in the sequence), sampled about once per pixel, with a dot on every point.
class MultiCurveChart : public ChartWithAxes {
 public:
  // Raises "Not datasequences to draw a chart with given!" for an empty collection.
  MultiCurveChart(double width, double height, std::shared_ptr<ChartDataCollection> collection,
                  std::string xCaption, std::string yCaption, ChartFormatter xHoverFormatter,
                  ChartFormatter yHoverFormatter, bool withLegend = true, ChartFormatter xAxisFormatter = {},
                  ChartFormatter yAxisFormatter = {}, std::uint32_t textColor = 0, std::uint32_t lineColor = 0,
                  int xRot = 0);

  void setFillingMode(int mode) override;
  void createChart() override;

  static std::vector<std::pair<double, double>> bspline(const DataSequence& sequence, int samples);
  static std::vector<double> interpolate(const std::vector<double>& values, int samples);

 private:
  void drawSequence(int j, rt::Shape& drawing);
};

}  // namespace lexmoor
