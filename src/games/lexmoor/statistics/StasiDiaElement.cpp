/*
 * Builds a block of a scaled title with a chart under it from a plain series of numbers. The
 * constructor fixes title scale, chart type and chart height; refreshContent then drops the old
 * chart, sets the title and creates a new chart. The two label helpers are handed to that chart as
 * its axis formatters.
 */
#include "games/lexmoor/statistics/StasiDiaElement.h"

#include <cmath>

#include "charts/ChartDataCollection.h"
#include "charts/barChart/MultiVBarChart.h"
#include "charts/curveChart/MultiCurveChart.h"
#include "runtime/text/NumberText.h"

namespace lexmoor {

StasiDiaElement::StasiDiaElement(double scale, int type, double chartHeight) : type_(type), chartHeight_(chartHeight) {
  part_->setScaleX(scale);
  part_->setScaleY(scale);
  addChild(part_);
}

// Points sit at x = 1 to maxData, so the last entry reads 0 and the first maxData - 1: with 10
// entries, x = 10 gives 0 and x = 1 gives 9.
std::string StasiDiaElement::xLabel(double value, std::size_t maxData) {
  return rt::shortestDecimal(rt::roundHalfUpTo(static_cast<double>(maxData) - value, 1));
}

std::string StasiDiaElement::yLabel(double value) {
  const double v = rt::roundHalfUpTo(value, 2);
  // Dividing by 10 before the floor and by 100 after it keeps two decimals of the thousands: 1234
  // gives floor(123.9) = 123, so 1.23k.
  if (v > 1000 && v < 1000000) return rt::shortestDecimal(std::floor(v / 10 + 0.5) / 100) + "k";
  if (v > 1000000) return rt::shortestDecimal(std::floor(v / 10 + 0.5) / 100000) + "M";
  return rt::shortestDecimal(v);
}

void StasiDiaElement::refreshContent(const std::vector<double>& data, const std::string& title) {
  if (chart_) {
    removeChild(chart_);
    chart_->dispose();
    chart_.reset();
  }
  rt::TextFormat format;
  format.font = "Arial Unicode MS";
  format.size = 27;
  format.color = 0x000000;
  part_->main_txt()->setDefaultTextFormat(format);
  part_->main_txt()->setText(title);
  // Without data or with another type the block is a title alone: chart_ stays null, yet the title
  // still has to be laid out.
  if (data.empty() || (type_ != 0 && type_ != 1)) {
    part_->refresh();
    return;
  }

  auto points = std::make_shared<DataPoints>();
  for (std::size_t i = 0; i < data.size(); ++i)
    points->push_back(std::make_shared<DataPoint>(
        std::initializer_list<double>{double(i + 1), std::isfinite(data[i]) ? data[i] : 0.0}));
  auto sequence = std::make_shared<DataSequence>(points, 0x000000, "Website 1");
  const bool curve = type_ == 0;
  sequence->setThickness(curve ? 5 : 1);
  sequence->setFillingAlpha(curve ? 0 : 1);
  sequence->additionalParameters()["pointsRadius"] = curve ? 5 : 0;
  if (!curve) sequence->additionalParameters()["additionalColor"] = 0x363636;
  auto collection = std::make_shared<ChartDataCollection>(true);
  collection->addDataSequence(sequence);

  const std::size_t maxData = data.size();
  // maxData is captured by value because the formatter goes to a chart that outlives this call.
  ChartFormatter xAxis = [maxData](double v) { return xLabel(v, maxData); };
  ChartFormatter yAxis = [](double v) { return yLabel(v); };
  ChartFormatter xHover = [](double v) { return rt::shortestDecimal(v) + " color(s)"; };
  ChartFormatter yHover = [](double v) { return rt::shortestDecimal(v); };
  const double width = part_->width();
  if (curve)
    chart_ = std::make_shared<MultiCurveChart>(width, chartHeight_, collection, "", "", xHover, yHover, false, xAxis,
                                               yAxis, 0x000000, 0x000000, 0);
  else
    chart_ = std::make_shared<MultiVBarChart>(width, chartHeight_, collection, "", "", xHover, yHover, false, false, 0,
                                              0.4, xAxis, yAxis, 0x000000, 0x000000, 0);
  // The title must be laid out first: its blockHeight() depends on what refresh() finds, and the
  // chart's y is taken from it.
  part_->refresh();
  chart_->setFillingMode(0);
  chart_->setBackgroundBlendMode("multiply");
  chart_->setX(0);
  chart_->setY(part_->y() + part_->blockHeight() + 20);
  addChild(chart_);
}

}  // namespace lexmoor
