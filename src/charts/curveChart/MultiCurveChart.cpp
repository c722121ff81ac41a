/*
 * Turns each data sequence into a sampled curve and draws the curves and their point markers
 * between the axes. The step handed to construct sorts the sequences and fills mycurves, one curve
 * per sequence index; createChart reads those curves without computing them again. It settles the
 * value ranges first, then builds the axes, and only then calls drawSequence, which places lines
 * and markers through px and py. The legend's active flags decide which sequences get drawn.
 */
#include "charts/curveChart/MultiCurveChart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "charts/ChartError.h"
#include "charts/util/CommonChartSelectObject.h"

namespace lexmoor {

MultiCurveChart::MultiCurveChart(double width, double height, std::shared_ptr<ChartDataCollection> collection,
                                 std::string xCaption, std::string yCaption, ChartFormatter xHoverFormatter,
                                 ChartFormatter yHoverFormatter, bool withLegend, ChartFormatter xAxisFormatter,
                                 ChartFormatter yAxisFormatter, std::uint32_t textColor, std::uint32_t lineColor,
                                 int xRot) {
  // Has to come before construct, which takes the collection over by move.
  if (!collection || collection->length() == 0) throw ChartError("Not datasequences to draw a chart with given!");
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
            [this, width] {
    precision = static_cast<int>(width / precisionStep);
    mycurves.clear();
    for (int i = 0; i < dataCollection->length(); ++i) {
      auto& sequence = *dataCollection->getDataSequenceByIndex(i);
      // Reorders the collection's own sequence in place. The curve follows the entries in their
      // order, so this has to happen before bspline reads them.
      sequence.sort(0);
      mycurves.push_back(bspline(sequence, precision));
    }
  });
}

void MultiCurveChart::setFillingMode(int mode) {
  fillingMode_ = mode;
  // Until createChart has made the two sprites there is nothing to switch, and only the mode is
  // stored.
  if (filling.size() < 2) return;
  filling[0]->setVisible(mode != 0 && mode != 1);
  filling[1]->setVisible(mode == 1);
}

std::vector<std::pair<double, double>> MultiCurveChart::bspline(const DataSequence& sequence, int samples) {
  std::vector<double> xs, ys;
  for (const auto& p : sequence.entries()) {
    xs.push_back(finite(p->x()));
    ys.push_back(finite(p->y()));
  }
  // x and y are splined separately over the same parameter, the point's position in the sequence,
  // so the i-th samples of both belong to one curve point.
  const auto sx = interpolate(xs, samples), sy = interpolate(ys, samples);
  std::vector<std::pair<double, double>> out;
  for (std::size_t i = 0; i < std::min(sx.size(), sy.size()); ++i) out.emplace_back(sx[i], sy[i]);
  return out;
}

// Solves for the second derivative k at each value, with the values one unit apart and k zero at
// both ends, then samples one cubic per interval. For {0, 1, 0} and 5 samples, k is {0, -3, 0} and
// the result 0, 0.6875, 1, 0.6875, 0.
std::vector<double> MultiCurveChart::interpolate(const std::vector<double>& v, int samples) {
  const std::size_t n = v.size();
  // One or two values come back unchanged whatever the sample count; two points thus give a
  // straight line.
  if (n <= 2) return v;
  constexpr double h = 1;
  std::vector<double> e(n - 1), u(n, 0), r(n, 0), k(n, 0);
  for (std::size_t j = 0; j + 1 < n; ++j) e[j] = 6 * (v[j + 1] - v[j]) / h;
  u[1] = 2 * (h + h);
  r[1] = e[1] - e[0];
  for (std::size_t j = 2; j + 1 < n; ++j) {
    u[j] = 2 * (h + h) - h * h / u[j - 1];
    r[j] = e[j] - e[j - 1] - r[j - 1] * h / u[j - 1];
  }
  // Back substitution, starting from k[n - 1], which stays 0. As n is at least 3 here, the
  // unsigned counter starts at 1 or more and stops at 0 without wrapping.
  for (std::size_t j = n - 2; j >= 1; --j) k[j] = (r[j] - h * k[j + 1]) / u[j];

  std::vector<double> out;
  if (samples >= 2) {
    const double inc = double(n - 1) / (samples - 1);
    double t = 0, a = 0, b = 0, c = 0, d = 0;
    std::size_t previous = n;  // no interval yet
    for (int s = 0; s < samples - 1; ++s, t += inc) {
      // Repeated adding can round t up to the last value's place; the cap keeps i + 1 a valid
      // index.
      const auto i = std::min(static_cast<std::size_t>(std::floor(t)), n - 2);
      if (i != previous) {
        previous = i;
        d = v[i];
        b = k[i] / 2;
        a = (k[i + 1] - k[i]) / (6 * h);
        c = (v[i + 1] - v[i]) / h - (2 * k[i] + k[i + 1]) * h / 6;
      }
      const double x = t - static_cast<double>(i);
      out.push_back(a * x * x * x + b * x * x + c * x + d);
    }
  }
  // Appended as it is, so the curve ends exactly on the last value despite rounding in t. With
  // fewer than 2 samples it is the whole result.
  out.push_back(v[n - 1]);
  return out;
}

void MultiCurveChart::createChart() {
  beginBuild();
  filling = {std::make_shared<rt::Sprite>(), std::make_shared<rt::Sprite>()};

  minx = miny = std::numeric_limits<double>::max();
  maxx = maxy = std::numeric_limits<double>::denorm_min();
  const int n = dataCollection->length();
  for (int j = 0; j < n; ++j) {
    if (!legend->isActive(j)) continue;
    for (const auto& p : dataCollection->getDataSequenceByIndex(j)->entries()) {
      minx = std::min(minx, finite(p->x()));
      maxx = std::max(maxx, finite(p->x()));
      miny = std::min(miny, finite(p->y()));
      maxy = std::max(maxy, finite(p->y()));
    }
  }
  if (maxx == minx) maxx = minx + 1;
  // A spline can swing beyond its points, so the sampled curves widen the y range too.
  // Switched-off sequences count here, unlike in the loop above.
  for (const auto& curve : mycurves)
    for (const auto& [x, y] : curve) {
      miny = std::min(miny, y);
      maxy = std::max(maxy, y);
    }
  const double margin = (maxy - miny) * 4 / myHeight;
  maxy += margin;
  miny -= margin;
  // A flat line gets a range around its value: 50 at a height of 400 becomes 49 to 51.
  if (maxy == miny) {
    const double v = maxy;
    maxy = v + v * 8 / myHeight;
    miny = std::max(0.0, v - v * 8 / myHeight);
  }
  // All zeros leave no range to put ticks in; the axis then runs from 0 to 1, as the bar chart's does.
  if (miny >= 0 && std::floor(maxy * 10000 + 0.5) == 0) miny = 0, maxy = 1;
  minModuloX = 0;
  buildAxes();

  for (int j = 0; j < n; ++j) {
    auto drawing = newWrapper();
    if (legend->isActive(j)) drawSequence(j, *drawing);
  }
  finishBuild({lines});
  filling[1]->setVisible(false);
}

void MultiCurveChart::drawSequence(int j, rt::Shape& drawing) {
  const auto& sequence = dataCollection->getDataSequenceByIndex(j);
  const auto& curve = mycurves[static_cast<std::size_t>(j)];
  auto& g = drawing.graphics();
  if (curve.size() >= 2) {
    g.lineStyle(sequence->thickness(), sequence->color(), 1, rt::CapsStyle::Round);
    g.moveTo(px(curve[0].first), py(curve[0].second));
    for (std::size_t i = 1; i < curve.size(); ++i) g.lineTo(px(curve[i].first), py(curve[i].second));
  }
  for (const auto& p : sequence->entries()) {
    const double x = px(finite(p->x())), y = py(finite(p->y()));
    // The x value is worked back from the pixel position: with minx 0, maxx 10 and myWidth 200, a
    // pixel x of 100 gives 5. The y value is taken straight from the entry.
    auto point = std::make_shared<DataPoint>(std::initializer_list<double>{(maxx - minx) * x / myWidth + minx, p->y()});
    nlohmann::json info = nlohmann::json::object();
    for (const char* key : {"url", "target"})
      if (p->additionalInfo().contains(key)) info[key] = p->additionalInfo()[key];
    point->setAdditionalInfo(info);
    addMarker(j, std::make_shared<CommonChartSelectObject>(j, sequence, sequence->pointsRadius()), x, y, point);
  }
}

}  // namespace lexmoor
