/*
 * Turns value ranges into axis steps, ticks, labels and grid lines, and pointer positions into
 * marker selections. A chart class sets minx, maxx, miny and maxy between beginBuild and
 * buildAxes, which picks the steps, collects the ticks and, given both formatters, draws the axes.
 * Drawing shrinks myWidth and myHeight to make room for the labels, so px and py give final
 * positions only once buildAxes has returned. After that come newWrapper for every sequence in
 * index order, the markers, and finishBuild, which sorts the markers by x as moverCommon needs.
 */
#include "charts/ChartWithAxes.h"

#include <algorithm>
#include <cmath>

#include "charts/util/ChartText.h"

namespace lexmoor {
namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr int kMaxExponentSteps = 400;  // more than a double has decimal exponents
// The labels' face (embedded or the device's, the same here) and size.
constexpr const char* kLabelFont = "Arial";
constexpr double kLabelSize = 14;

// Ties go towards positive infinity: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

// Walks down the candidates while each smaller one still passes.
double walkDown(const std::vector<double>& candidates, const std::function<bool(double)>& fails) {
  // The candidates must be ascending and not empty. The largest is never tested itself, so a range
  // too wide for the list still gets a step. With 10, 15 and 20 and a test that rejects values
  // below 12, the walk returns 15 because 10 fails.
  for (std::size_t i = candidates.size() - 1; i > 0; --i)
    if (fails(candidates[i - 1])) return candidates[i];
  return candidates.front();
}

void scale(std::vector<double>& values, double factor) {
  for (double& v : values) v *= factor;
}
}  // namespace

ChartWithAxes::ChartWithAxes() {
  // The handler captures the bare this pointer, so it must not be called after the chart is gone.
  mover = [this](double x, double y) { moverCommon(x, y); };
}

void ChartWithAxes::construct(std::shared_ptr<ChartDataCollection> collection, Options options,
                              const std::function<void()>& atPlotWidth) {
  dataCollection = std::move(collection);
  label = std::move(options.captions);
  func = std::move(options.hoverFormatters);
  xAxisFct = options.xAxisFormatter;
  yAxisFct = options.yAxisFormatter;
  axesTextColor = options.textColor;
  axesLineColor = options.lineColor;
  xRotation = options.xRotation;
  redrawPossible = true;
  originalWidth = options.width;

  // The legend is created even when it is not shown, because the build steps ask it which
  // sequences are active. Its height must also be known before the plot height can be set.
  legend = std::make_shared<Legend>(*this, options.width);
  double plotHeight = options.height - (options.withLegend ? legend->legendHeight() + 15 : 0);
  if (const auto& title = dataCollection->title()) {
    titleField = ChartText::field(*title, ChartText::sansFont(dataCollection->useEmbededFont()), 16,
                                  dataCollection->titleColor(), true, options.width, 25, rt::TextAlign::Center);
    titleField->setMouseEnabled(false);
    addChild(titleField);
    plotHeight -= 45;
  }
  myWidth = options.width;
  myHeight = plotHeight;
  // The hook runs before the sizes are saved, so a change it makes to myWidth or myHeight carries
  // over into every later build.
  if (atPlotWidth) atPlotWidth();
  saveWidth = myWidth;
  saveHeight = myHeight;
  buildFrame();
  if (options.withLegend) {
    legend->setX(0);
    legend->setY(chartFrame->y() + saveHeight + 15);
    addChild(legend);
  }
}

// Restores the full plot size first: drawAxis subtracts the label space from myWidth and myHeight,
// and without the reset each rebuild would shrink the plot further.
void ChartWithAxes::beginBuild() {
  myWidth = saveWidth;
  myHeight = saveHeight;
  chartFrame->removeChildren();
  untergrund->graphics().clear();
  chartFrame->addChild(untergrund);
  points.clear();
  pointsPerSequence.clear();
  lines = std::make_shared<rt::Sprite>();
}

void ChartWithAxes::buildAxes(double xMargin) {
  // The step comes from the unwidened range, while the ticks must be collected after the widening
  // because they use both the step and the final range.
  calculateModulos();
  maxx += xMargin;
  minx -= xMargin;
  calculateAxesTicks();
  if (xAxisFct && yAxisFct) drawAxis();
}

std::shared_ptr<rt::Shape> ChartWithAxes::newWrapper() {
  auto wrapperSprite = std::make_shared<rt::Sprite>();
  auto drawingShape = std::make_shared<rt::Shape>();
  wrapperSprite->addChild(drawingShape);
  lines->addChild(wrapperSprite);
  // Adds the marker list that addMarker and finishBuild look up by sequence index, so a sequence
  // without a wrapper would shift or miss the lists of those after it.
  pointsPerSequence.emplace_back();
  return drawingShape;
}

void ChartWithAxes::addMarker(int sequence, const std::shared_ptr<ChartSelectObject>& marker, double x, double y,
                              std::shared_ptr<DataPoint> point) {
  marker->setX(x);
  marker->setY(y);
  marker->setDataPoint(std::move(point));
  points.push_back(marker);
  pointsPerSequence[static_cast<std::size_t>(sequence)].push_back(marker);
}

void ChartWithAxes::finishBuild(const std::vector<std::shared_ptr<rt::DisplayObject>>& layers) {
  for (const auto& layer : layers) chartFrame->addChild(layer);
  pointsLayers.clear();
  for (int i = 0; i < dataCollection->length(); ++i) {
    auto layer = std::make_shared<rt::Sprite>();
    // An inactive sequence also gets a layer, left empty and off the frame, so that pointsLayers
    // keeps the same indices as the sequences.
    pointsLayers.push_back(layer);
    if (!legend->isActive(i)) continue;
    for (const auto& marker : pointsPerSequence[static_cast<std::size_t>(i)]) layer->addChild(marker);
    chartFrame->addChild(layer);
  }
  // Puts markers with equal x next to each other, which moverCommon relies on when it collects a
  // run of them.
  selectionSort(points, [](const std::shared_ptr<ChartSelectObject>& m) { return m->x(); });
  // The background is painted last because myWidth and myHeight have their final values only after
  // the axes are drawn.
  untergrund->graphics().clear();
  untergrund->graphics().beginFill(0xFFFFFF, 0.9);
  untergrund->graphics().drawRect(0, 0, myWidth, myHeight);
  untergrund->graphics().endFill();
}

// Scales the candidate steps to the size of the maximum, then takes a small one that still leaves
// enough room between labels. The exponents found here also set the tick grid in ticksOf.
void ChartWithAxes::calculateModulos() {
  const double rotation = std::sin(kPi * xRotation / 180);

  std::vector<double> xs = {0.1, 0.2, 0.3, 0.5, 1, 2, 3, 5, 10, 15, 20, 25, 50, 100, 125, 250, 300, 400, 500};
  potenzx = 0;
  double m = maxx;
  if (m > 1) {
    // Stops while m is still above 1, whereas the y loop divides once more: a maximum of 5000
    // gives potenzx 3 but potenzy 4. Both lists are then scaled by 10, since the thresholds below
    // differ by one as well.
    for (int n = 0; m / 10 > 1 && n < kMaxExponentSteps; ++n) m /= 10, ++potenzx;
    if (potenzx > 2) scale(xs, std::pow(10.0, potenzx - 2));
  } else {
    // A maximum of zero or less never reaches 1, so the step cap ends the loop. The power of ten
    // then underflows to 0 and ticksOf returns no ticks.
    for (int n = 0; m < 1 && n < kMaxExponentSteps; ++n) m *= 10, --potenzx;
    if (potenzx < 0) scale(xs, std::pow(10.0, potenzx + 1));
  }
  const double xRange = maxx - minx;
  // A step must span at least 12% of the range at rotation 0, falling to 8% at 90 degrees, and
  // must not be below minModuloX. For a range of 100 without rotation, 15 passes and 10 fails, so
  // the step is 15.
  xModulo = walkDown(xs, [&](double c) { return c / xRange < 0.12 - 0.04 * rotation || c < minModuloX; });

  std::vector<double> ys = {0.1, 0.2, 0.25, 0.3, 0.5, 1, 2, 3, 5, 10, 15, 20, 25, 50, 100, 125, 250, 300, 400, 500, 600, 750, 800};
  potenzy = 0;
  m = maxy;
  if (m > 1) {
    for (int n = 0; m > 1 && n < kMaxExponentSteps; ++n) m /= 10, ++potenzy;
    if (potenzy > 3) scale(ys, std::pow(10.0, potenzy - 3));
  } else {
    for (int n = 0; m < 1 && n < kMaxExponentSteps; ++n) m *= 10, --potenzy;
    if (potenzy < -1) scale(ys, std::pow(10.0, potenzy + 1));
  }
  const double yRange = maxy - miny;
  // Here rotation raises the limit, from 17% to 19.7% of the range at 90 degrees, as taller x
  // labels leave less plot height.
  yModulo = walkDown(ys, [&](double c) { return c / yRange < 0.17 + 0.027 * rotation; });
}

namespace {
// Every grid value from the minimum up to (not including) maximum + grid that is a whole
// multiple of the step to six decimals.
std::vector<double> ticksOf(int exponent, double step, double minimum, double maximum) {
  std::vector<double> out;
  const double p = std::pow(10.0, exponent);
  // From exponent 0 up the grid is a thousandth of the power of ten, below that the power itself:
  // exponents 1 and -2 both give 0.01.
  const double g = p < 1 ? p : p / 1000;
  if (!(g > 0) || !std::isfinite(minimum) || !std::isfinite(maximum) || !(step > 0)) return out;
  constexpr double kMaxSteps = 1e6;  // a range this many grid steps wide is not a chart
  // Bounds the loop below, which visits every grid value and not just the ticks.
  if ((maximum - minimum) / g > kMaxSteps) return out;
  for (double v = std::floor(minimum * (1 / g)) * g; v < maximum + g; v += g) {
    // Snapping v back to the grid in each pass keeps the error of repeated addition from building
    // up until multiples of the step are missed.
    v = roundHalfUp(v * (1 / g)) * g;
    const double a = v / step;
    // With step 15, the value 30 gives a quotient of 2 and is kept, while 30.01 gives about
    // 2.000667 and is dropped.
    if (roundHalfUp(a * 1000000) / 1000000 == roundHalfUp(a)) out.push_back(roundHalfUp((1 / g) * v) * g);
  }
  return out;
}
}  // namespace

// Adds unlabelled half ticks wherever neighbouring ticks lie more than 100 pixels apart, including
// half a step outside the first and last tick if that still falls inside the plot. Distances use
// the width before drawAxis narrows it. At 800 pixels for 0 to 100, a step of 15 is 120 pixels, so
// 7.5 becomes a half tick.
void ChartWithAxes::calculateAxesTicks() {
  yTicks = ticksOf(potenzy, yModulo, miny, maxy);
  smallxTicks.clear();
  xTicks = ticksOf(potenzx, xModulo, minx, maxx);
  if (xTicks.empty()) return;
  const double first = xTicks.front(), last = xTicks.back();
  if (std::abs(px(first) - px(first - xModulo)) > 100 && (px(first) + px(first - xModulo)) / 2 > 0)
    smallxTicks.push_back(first - xModulo / 2);
  for (std::size_t i = 0; i + 1 < xTicks.size(); ++i)
    if (std::abs(px(xTicks[i + 1]) - px(xTicks[i])) > 100) smallxTicks.push_back((xTicks[i] + xTicks[i + 1]) / 2);
  if (std::abs(px(last + xModulo) - px(last)) > 100 && (px(last + xModulo) + px(last)) / 2 < myWidth)
    smallxTicks.push_back(last + xModulo / 2);
}

// The order matters: the x label height comes off myHeight before py places the y labels, and
// their widest text comes off myWidth before px places the right-hand labels and the x labels.
void ChartWithAxes::drawAxis() {
  axes = std::make_shared<rt::Shape>();
  axesLabels = std::make_shared<rt::Sprite>();

  double maxTextWidth = 0;
  for (double tick : xTicks) {
    auto measure = ChartText::field(xAxisFct(tick), kLabelFont, kLabelSize, axesTextColor, true, 600, 20);
    maxTextWidth = std::max(maxTextWidth, ChartText::lastCharRight(*measure).value_or(0) + 3);
  }
  const double rot = xRotation * kPi / 180;
  // Without rotation this is 28 whatever the text width; at 90 degrees a 60 pixel text needs 28 +
  // 40 = 68.
  maxXLabelHeight = 8 + 20 + (maxTextWidth - 20) * std::sin(rot);
  myHeight -= maxXLabelHeight;

  double maxYTextWidth = 0;
  for (double tick : yTicks) {
    auto label =
        ChartText::field(yAxisFct(tick), kLabelFont, kLabelSize, axesTextColor, true, 0, 20, rt::TextAlign::Right);
    label->setAutoSize(rt::TextAutoSize::Right);
    label->setY(py(tick) - 11);
    label->setX(-label->fieldWidth() - 10);
    maxYTextWidth = std::max(maxYTextWidth, label->fieldWidth());
    axesLabels->addChild(label);
  }
  // Takes the widest y label plus 10 pixels of gap off both sides; the frame is moved right by the
  // left share further down.
  myWidth -= 20 + 2 * maxYTextWidth;
  for (double tick : yTicks) {
    auto label = ChartText::field(yAxisFct(tick), kLabelFont, kLabelSize, axesTextColor, true, 400, 20);
    const auto right = ChartText::lastCharRight(*label);
    label->setWidth(right ? *right + 5 : 10);
    label->setY(py(tick) - 11);
    label->setX(myWidth + 10);
    axesLabels->addChild(label);
  }
  // Must run before the grid is drawn, since it moves ticks from xTicks to smallxTicks.
  thinXLabels(maxTextWidth, maxYTextWidth, rot);

  axesLabels->setMouseEnabled(false);
  axesLabels->setMouseChildren(false);
  axes->setMouseEnabled(false);
  chartFrame->addChildAt(axesLabels, 1);
  // Inserting at 1 again pushes the labels to 2, so the order is background, axes, labels. Index 1
  // is valid because beginBuild has put the background at 0.
  chartFrame->addChildAt(axes, 1);
  chartFrame->setX(maxYTextWidth + 10);

  auto& g = axes->graphics();
  auto line = [&](double alpha, double x1, double y1, double x2, double y2) {
    g.lineStyle(2, axesLineColor, alpha);
    g.moveTo(x1, y1);
    g.lineTo(x2, y2);
  };
  for (double t : yTicks) line(0.2, 0, py(t), myWidth, py(t));
  for (double t : xTicks) line(0.2, px(t), 0, px(t), myHeight);
  for (double t : smallxTicks) line(0.1, px(t), 0, px(t), myHeight);
  line(0.4, 0, myHeight, myWidth, myHeight);
  for (double t : xTicks) line(0.6, px(t), myHeight, px(t), myHeight + 6);
  for (double t : smallxTicks) line(0.6, px(t), myHeight, px(t), myHeight + 3);
}

// Keeps x labels from left to right and turns each tick whose label is dropped into a small tick,
// so its position is still marked on the axis.
void ChartWithAxes::thinXLabels(double maxTextWidth, double maxYTextWidth, double rot) {
  const std::vector<double> ticks = xTicks;
  std::vector<double> kept;
  std::shared_ptr<rt::TextField> previous;
  for (std::size_t k = 0; k < ticks.size(); ++k) {
    const double tick = ticks[k];
    auto label = ChartText::field(xAxisFct(tick), kLabelFont, kLabelSize, axesTextColor, true, 400, 20);
    const double w = ChartText::lastCharRight(*label).value_or(0) + 3;
    label->setWidth(w);
    const double x0 = px(tick);
    if (xRotation == 0) {
      label->setX(x0 - w / 2);
      label->setY(myHeight + 8);
    } else {
      label->setX(x0 - w * std::cos(rot) - std::sin(rot) * std::sin(rot) * 12);
      label->setY(myHeight + 8 + w * std::sin(rot));
    }
    bool keep;
    if (previous) {
      // Spacing is judged by the widest label, not by this one: at 40 pixels without rotation,
      // left edges must be at least 46 apart.
      if (previous->x() + roundHalfUp(std::cos(rot) * maxTextWidth + 6) > label->x()) {
        // From 30 degrees on, a crowded label stays unless it repeats the text of the previous
        // one. That previous label is not replaced here, so later ticks are still measured against
        // it.
        keep = xRotation >= 30 && label->text() != previous->text();
        if (keep) {
          kept.push_back(tick);
          axesLabels->addChild(label);
        }
        if (!keep) smallxTicks.push_back(tick);
        continue;
      }
      // Once a label passes the right margin, this tick and all that follow become small ticks.
      if (label->x() + w * std::cos(rot) > myWidth + 10 + maxYTextWidth) {
        for (std::size_t j = k; j < ticks.size(); ++j) smallxTicks.push_back(ticks[j]);
        break;
      }
      keep = true;
    } else {
      // Until a first label is kept, each one is tested only against the left margin, which the
      // left y labels share.
      keep = label->x() >= -10 - maxYTextWidth;
    }
    if (keep) {
      previous = label;
      kept.push_back(tick);
      axesLabels->addChild(label);
    } else {
      smallxTicks.push_back(tick);
    }
  }
  xTicks = kept;
}

// Selects the visible markers nearest in x and, among those, nearest in y. Outside the plot, or
// with no marker in reach, the current selection stays as it is.
void ChartWithAxes::moverCommon(double x, double y) {
  if (!(x > 0 && x < myWidth && y > 0 && y < myHeight)) return;
  auto visible = [this](const ChartSelectObject& m) {
    auto w = wrapper(m.sequenceIndex());
    return w && w->alpha() >= 0.99;
  };
  std::size_t first = points.size();
  double bestX = 10000;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!visible(*points[i])) continue;
    const double d = points[i]->distanceX(x);
    if (d < 10000 && (first == points.size() || d < bestX)) first = i, bestX = d;
  }
  if (first == points.size()) return;
  std::vector<std::shared_ptr<ChartSelectObject>> taken;
  // The strict comparison above found the first nearest marker, so its equals can only follow; the
  // run ends at the first marker with another distance.
  for (std::size_t i = first; i < points.size() && points[i]->distanceX(x) == bestX; ++i)
    if (visible(*points[i])) taken.push_back(points[i]);
  double bestY = 10000;
  for (const auto& m : taken)
    if (const double d = m->distanceY(y); d < 10000) bestY = std::min(bestY, d);
  std::vector<std::shared_ptr<ChartSelectObject>> chosen;
  for (const auto& m : taken)
    if (m->distanceX(x) == bestX && m->distanceY(y) == bestY) chosen.push_back(m);
  // When the same single marker is hit again it is not deselected, which would restart its fade on
  // every pointer move.
  const bool unchanged = selected != -1 && elite.size() == 1 && chosen.size() == 1 && elite[0] == chosen[0];
  if (selected != -1 && !unchanged)
    for (const auto& m : elite) m->deSelect();
  elite = chosen;
  for (const auto& m : elite) m->select();
  selected = static_cast<int>(first);
}

}  // namespace lexmoor
