#pragma once
#include <functional>
#include <string>
#include <vector>

#include "charts/Chart.h"

namespace lexmoor {

using ChartFormatter = std::function<std::string(double)>;

// The base of the bar and curve charts: the step between labelled values on each axis, the
// ticks, the labels on both sides of the plot (thinned along x), the grid, and the hover
// selection of the nearest markers. It also holds the construction and build steps that both
// chart classes share.
class ChartWithAxes : public Chart {
 public:
  ChartWithAxes();

  void calculateModulos();
  void calculateAxesTicks();
  // The grid, the ticks and the labels, with the axis formatters and colours.
  void drawAxis();
  void moverCommon(double x, double y);

  double px(double v) const { return myWidth * (v - minx) / (maxx - minx); }
  double py(double v) const { return myHeight - myHeight * (v - miny) / (maxy - miny); }

  double minx = 0, maxx = 0, miny = 0, maxy = 0;
  double xModulo = 2, yModulo = 2;
  int potenzx = 0, potenzy = 0;
  double minModuloX = 0;
  double xRotation = 0;
  ChartFormatter xAxisFct, yAxisFct;
  std::uint32_t axesTextColor = 0, axesLineColor = 0;
  std::vector<double> yTicks, xTicks, smallxTicks;
  double maxXLabelHeight = 0;
  std::shared_ptr<rt::Sprite> axesLabels;
  std::shared_ptr<rt::Shape> axes;
  bool stacked = false;
  int precision = -1;
  int precisionStep = 1;
  std::vector<std::vector<std::pair<double, double>>> mycurves;
  // The axis captions and the hover formatters: kept, never drawn.
  std::pair<std::string, std::string> label;
  std::pair<ChartFormatter, ChartFormatter> func;

 protected:
  struct Options {
    double width = 0, height = 0;
    std::pair<std::string, std::string> captions;
    std::pair<ChartFormatter, ChartFormatter> hoverFormatters;
    bool withLegend = true;
    ChartFormatter xAxisFormatter, yAxisFormatter;
    std::uint32_t textColor = 0, lineColor = 0;
    double xRotation = 0;
  };
  // The construction both chart classes share; atPlotWidth runs once the plot width is known.
  void construct(std::shared_ptr<ChartDataCollection> collection, Options options,
                 const std::function<void()>& atPlotWidth);
  // Build steps around the chart class's own: the start (plot size, background, no markers or
  // lines), the axes once the ranges are known (the x range widened by xMargin each side after
  // its step is chosen), the wrappers for every sequence, and the end (layers, markers, background).
  void beginBuild();
  void buildAxes(double xMargin = 0);
  std::shared_ptr<rt::Shape> newWrapper();
  // Places a marker of the sequence for the point and counts it among the chart's markers.
  void addMarker(int sequence, const std::shared_ptr<ChartSelectObject>& marker, double x, double y,
                 std::shared_ptr<DataPoint> point);
  void finishBuild(const std::vector<std::shared_ptr<rt::DisplayObject>>& layers);
  // Values that are not finite are drawn as 0, so no range, step or tick walk can run away.
  static double finite(double v) { return std::isfinite(v) ? v : 0; }

 private:
  void thinXLabels(double maxTextWidth, double maxYTextWidth, double rot);
};

}  // namespace lexmoor
