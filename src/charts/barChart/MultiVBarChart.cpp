/*
 * Draws vertical bars by first finding the value ranges of the active sequences, then the width of
 * one x slot, and then placing each sequence's bars inside the slots. computeRanges also writes
 * each stacked bar's top value into its data point, where drawStacked picks it up. The base class
 * narrows the plot while building the axes, so every pixel size is worked out after buildAxes.
 */
#include "charts/barChart/MultiVBarChart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "charts/ChartError.h"
#include "charts/barChart/BarChartSelectObject.h"
#include "runtime/display/Matrix.h"

namespace lexmoor {

MultiVBarChart::MultiVBarChart(double width, double height, std::shared_ptr<ChartDataCollection> collection,
                               std::string xCaption, std::string yCaption, ChartFormatter xHoverFormatter,
                               ChartFormatter yHoverFormatter, bool withLegend, bool stackedBars,
                               double spaceInbetweenBarsShare, double spaceInbetweenBargroupsShare,
                               ChartFormatter xAxisFormatter, ChartFormatter yAxisFormatter, std::uint32_t textColor,
                               std::uint32_t lineColor, int xRot)
    : spaceInbetweenBargroups(spaceInbetweenBargroupsShare), spaceInbetweenBars(spaceInbetweenBarsShare) {
  // Checked before construct, which dereferences the collection at once.
  if (!collection || collection->length() == 0) throw ChartError("No datasequences to draw a chart with given!");
  stacked = stackedBars;
  construct(std::move(collection),
            {.width = width,
             .height = height,
             .captions = {std::move(xCaption), std::move(yCaption)},
             .hoverFormatters = {std::move(xHoverFormatter), std::move(yHoverFormatter)},
             .withLegend = withLegend,
             .xAxisFormatter = std::move(xAxisFormatter),
             .yAxisFormatter = std::move(yAxisFormatter),
             .textColor = textColor,
             .lineColor = lineColor,
             .xRotation = double(xRot)},
            {});
}

void MultiVBarChart::setFillingMode(int mode) {
  fillingMode_ = mode;
  for (const auto& layer : filling) layer->setVisible(mode != 0);
}

// Only active sequences count, so toggling one changes the axes and the stacks at the next build.
// The y range includes 0, because bars start there.
void MultiVBarChart::computeRanges() {
  minx = miny = std::numeric_limits<double>::max();
  maxx = maxy = std::numeric_limits<double>::denorm_min();
  const int n = dataCollection->length();
  for (int j = 0; j < n; ++j) {
    if (!legend->isActive(j)) continue;
    for (const auto& e : dataCollection->getDataSequenceByIndex(j)->entries()) {
      const double ex = finite(e->x()), ey = finite(e->y());
      minx = std::min(minx, ex);
      maxx = std::max(maxx, ex);
      double lo = std::min(0.0, ey), hi = std::max(ey, 0.0);
      // Piles the point on those with the same x in earlier active sequences, positive and
      // negative values apart.
      if (stacked) {
        for (int k = 0; k < j; ++k) {
          if (!legend->isActive(k)) continue;
          for (const auto& other : dataCollection->getDataSequenceByIndex(k)->entries()) {
            if (finite(other->x()) != ex) continue;
            const double oy = finite(other->y());
            (oy < 0 ? lo : hi) += oy;
          }
        }
        // Stores the upper edge of the bar. On earlier values 3 and -2, a 4 gives 7 and spans 3 to
        // 7, while a -1 gives lo = -3, stores -2 and spans -2 to -3.
        e->additionalInfo()["stackedValueY"] = ey >= 0 ? hi : lo - ey;
      }
      miny = std::min(miny, lo);
      maxy = std::max(maxy, hi);
    }
  }
  miny = std::min(0.0, miny);
  if (maxx == minx) maxx = minx + 1;
}

void MultiVBarChart::createChart() {
  beginBuild();
  computeRanges();
  const int n = dataCollection->length();
  for (int j = 0; j < n; ++j) dataCollection->getDataSequenceByIndex(j)->sort(0);
  // A maximum that rounds to 0 at four decimals becomes 1; with all values 0, py would otherwise
  // divide by a vanishing range.
  if (maxy == 0 || std::floor(maxy * 10000 + 0.5) == 0) maxy = 1;

  // The slot: the smallest gap between neighbouring x values. Points sharing an x value have no
  // gap between them; the slot then comes from the distinct values, so no bar gets a width of 0.
  double spaceMin = maxx - minx;
  // Relies on the sorting above: only then are neighbouring entries the closest ones.
  for (int j = 0; j < n; ++j) {
    if (!legend->isActive(j)) continue;
    const auto& entries = dataCollection->getDataSequenceByIndex(j)->entries();
    for (std::size_t i = 1; i < entries.size(); ++i) {
      const double gap = finite(entries[i]->x()) - finite(entries[i - 1]->x());
      if (gap > 0) spaceMin = std::min(spaceMin, gap);
    }
  }
  // Keeps the label step from being finer than the spacing of the data.
  minModuloX = spaceMin;
  // Half a slot on each side gives the outermost bars room.
  buildAxes(spaceMin / 2);
  // Uses the widened range and the narrowed width. For x from 0 to 4 with gap 1, the range is now
  // 5, so a 500 pixel plot has slots of 100.
  spaceAvailable = myWidth * spaceMin / (maxx - minx);

  for (int j = 0; j < n; ++j) {
    // Inactive sequences need a wrapper too, or the marker lists would no longer match the
    // sequence indices.
    auto drawing = newWrapper();
    if (!legend->isActive(j)) continue;
    if (stacked)
      drawStacked(j, *drawing);
    else
      drawGrouped(j, *drawing);
  }
  filling = {std::make_shared<rt::Sprite>()};
  finishBuild({filling[0], lines});
}

double MultiVBarChart::zeroLine() const { return std::min(myHeight, myHeight - myHeight * (-miny) / (maxy - miny)); }

void MultiVBarChart::drawGrouped(int j, rt::Shape& drawing) {
  const auto& sequence = dataCollection->getDataSequenceByIndex(j);
  int active = 0, before = 0;
  for (int k = 0; k < dataCollection->length(); ++k)
    if (legend->isActive(k)) {
      ++active;
      if (k < j) ++before;
    }
  const double S = spaceAvailable, t = sequence->thickness(), z = zeroLine();
  // If the two shares add up to more than 1, dividing by their sum scales the gaps down to fit the
  // slot.
  const double d = std::max(1.0, spaceInbetweenBargroups + spaceInbetweenBars);
  const double sb = 0.5 * (1.0 / active) * S * spaceInbetweenBars / d;
  const double o = S * spaceInbetweenBargroups / d;
  // With a slot of 100, two active sequences, a group share of 0.2, no bar share and thickness 2,
  // o is 20 and w is 80 / 2 - 2 = 38. The bars then start at px - 39 and px + 1.
  const double w = (S - o - sb) / active - t;
  auto& g = drawing.graphics();
  g.lineStyle(t, sequence->color(), 0, rt::CapsStyle::Round);
  g.beginLinearGradientFill({sequence->additionalColor(), sequence->color()}, {1, 1}, {0, 255},
                            rt::Matrix::gradientBox(myWidth, myHeight, 3.14159265358979323846 / 2));
  for (const auto& e : sequence->entries()) {
    const double left = px(finite(e->x())) + t / 2 - (S - o) / 2 + before * (sb + w + t);
    const double y0 = py(finite(e->y()));
    // A bar starts at least one pixel above the zero line and is at least 2 high, so a value of 0
    // stays visible.
    g.drawRect(left, std::min(z - 1, y0 + t / 2), w, std::max(2.0, std::abs(z - y0 - t)));
    addMarker(j, std::make_shared<BarChartSelectObject>(j, sequence, w, std::max(1.0, std::abs(z - y0 - t))),
              left + w / 2, std::min(z, y0 + t / 2), e);
  }
  g.endFill();
}

// One bar fills the slot apart from the group gap, as stacked sequences share the same x position.
void MultiVBarChart::drawStacked(int j, rt::Shape& drawing) {
  const auto& sequence = dataCollection->getDataSequenceByIndex(j);
  const double S = spaceAvailable, t = sequence->thickness();
  const double o = S * spaceInbetweenBargroups;
  const double w = S - o - t;
  auto& g = drawing.graphics();
  g.lineStyle(t, sequence->color(), t == 0 ? 0 : 1, rt::CapsStyle::Round);
  for (const auto& e : sequence->entries()) {
    const double ey = finite(e->y());
    // The outline adds half its thickness at each end, so it is taken off here: a 120 pixel value
    // with thickness 2 is drawn 118 high.
    const double h = std::abs(myHeight * std::abs(ey) / (maxy - miny) - t);
    const double left = px(finite(e->x())) + t / 2 - (S - o) / 2;
    const auto stackedY = e->additionalInfo().value("stackedValueY", ey);
    const double y0 = py(stackedY);
    g.drawRect(left, y0 + t / 2, w, std::max(h, 2.0));
    addMarker(j, std::make_shared<BarChartSelectObject>(j, sequence, w, h, t), left + w / 2,
              h == t ? y0 - t / 2 : y0 + t / 2, e);
  }
}

}  // namespace lexmoor
