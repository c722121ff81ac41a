/*
 * Renders the statistics figures and charts into one bitmap that serves as a list row. Two layers
 * are built up front, one for the player's own figures and one for the global ones, each with six
 * text blocks and its own charts. setNewNumber picks the layer from stasi->online, fills its texts
 * and charts, has layOut stack them and then draws the layer's sprite. The layers are not children
 * of the row, so new figures show only after setNewNumber runs again.
 */
#include "games/lexmoor/statistics/StasiElement.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "games/lexmoor/Settings.h"
#include "games/lexmoor/statistics/Statistics.h"
#include "runtime/display/StageQuality.h"
#include "runtime/text/NumberText.h"

namespace lexmoor {
namespace {
using nlohmann::json;
constexpr double kScale = 1.5;
constexpr double kGap = 20;

// A missing or non-numeric entry reads as 0, which the texts below treat as nothing counted.
double at(const json& array, std::size_t i) {
  return array.is_array() && i < array.size() && array[i].is_number() ? array[i].get<double>() : 0;
}
std::string r(double x) { return rt::shortestDecimal(rt::roundHalfUpTo(x, 1)); }
std::string whole(double x) { return rt::shortestDecimal(x); }
// A figure the server's answer lacked shows as a dash.
std::string shown(double x) { return std::isfinite(x) ? whole(x) : "-"; }

// An entry that is no number becomes 0 instead of being skipped, so later entries keep their place
// along the chart's x axis.
std::vector<double> numbersOf(const json& array) {
  std::vector<double> out;
  if (array.is_array())
    for (const auto& v : array) out.push_back(v.is_number() ? v.get<double>() : 0);
  return out;
}

// A chart needs one entry at least (what is not a number the chart block charts as 0).
std::vector<double> nonEmpty(std::vector<double> values) {
  if (values.empty()) values.push_back(0);
  return values;
}

// Appends the pieces (GCC 12 warns falsely on a literal + std::string chain).
std::string join(std::initializer_list<std::string_view> pieces) {
  std::string out;
  for (auto p : pieces) out.append(p);
  return out;
}

// The counts only decide whether there is a time to show; they divide nothing here. Counts 3 and 0
// with a value of 83.42 give "83.4s " and "(-)".
std::pair<std::string, std::string> timePair(double count, double value, double countHints, double valueHints) {
  return {count <= 0 || !std::isfinite(value) ? "- " : join({r(value), "s "}),
          countHints <= 0 || !std::isfinite(valueHints) ? "(-)" : join({"(", r(valueHints), "s)"})};
}
}  // namespace

// Until its first rendering the row is one line high, so the list finds it and renders it.
StasiElement::StasiElement(double rowWidth)
    : bitmap_(std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(kScale * rowWidth)), 1, true, 0)),
      width_(rowWidth) {}

StasiElement::Layer StasiElement::makeLayer(int charts, bool withCurve) {
  Layer layer;
  for (int i = 0; i < 6; ++i) {
    auto part = std::make_shared<StasiPart>();
    part->setScaleX(kScale);
    part->setScaleY(kScale);
    layer.parts.push_back(part);
    layer.sprite->addChild(part);
  }
  for (int i = 0; i < charts; ++i) {
    // Only the first chart of a layer made with withCurve is a curve (type 0); the others are
    // bars.
    auto chart = std::make_shared<StasiDiaElement>(kScale, withCurve && i == 0 ? 0 : 1, 200);
    layer.charts.push_back(chart);
    layer.sprite->addChild(chart);
  }
  return layer;
}

std::pair<std::string, std::string> StasiElement::bestTimeOf(const json& g) {
  // Entries 2 and 3 are the best times without and with hints, 4 and 5 the matching finish counts.
  return timePair(at(g, 4), at(g, 2), at(g, 5), at(g, 3));
}

std::pair<std::string, std::string> StasiElement::finishedOf(const json& g) {
  return {join({whole(at(g, 4)), " "}), join({"(", whole(at(g, 5)), ")"})};
}

// The six pairs must keep the order of the layer's parts, since setNewNumber assigns them by
// index.
std::vector<std::pair<std::string, std::string>> StasiElement::valueTexts() const {
  const bool online = stasi && stasi->online;
  if (!online) {
    const json& g = Statistics::stasiGen;
    const double s0 = at(g, 0), s1 = at(g, 1), f0 = at(g, 4), f1 = at(g, 5);
    const double started = at(Statistics::stasiPuzzlesStarted, 0), words = at(Statistics::stasiWords, 0);
    // Sums become averages here, and the percentage takes finishes of both kinds: 3 without and 1
    // with hints out of 8 started give 50%.
    return {
        timePair(f0, f0 > 0 ? s0 / f0 : 0, f1, f1 > 0 ? s1 / f1 : 0),
        bestTimeOf(g),
        {whole(words), ""},
        {whole(started), ""},
        finishedOf(g),
        {started <= 0 ? "- " : join({r(100 * (f0 + f1) / started), "% "}), ""},
    };
  }
  const OnlineRecord& o = stasi->onlineData();
  // The averages come without counts of their own, so a positive finite value yields a count of 1;
  // zero and NaN yield 0 and end as a dash.
  auto positive = [](double v) { return std::isfinite(v) && v > 0 ? 1.0 : 0.0; };
  // In the last pair !(o.started > 0) also catches NaN, and testing the sum covers both finish
  // figures at once because NaN carries through an addition.
  return {
      timePair(positive(o.averageTime), o.averageTime, positive(o.averageTimeHints), o.averageTimeHints),
      timePair(positive(o.averageBest), o.averageBest, positive(o.averageBestHints), o.averageBestHints),
      {shown(o.words), ""},
      {shown(o.started), ""},
      {join({shown(o.finished), " "}), join({"(", shown(o.finishedHints), ")"})},
      {!(o.started > 0) || !std::isfinite(o.finished + o.finishedHints)
           ? "- "
           : join({r(100 * (o.finished + o.finishedHints) / o.started), "% "}),
       ""},
  };
}

// Stacks the blocks by a running y and returns the total height without the gap after the last
// one. Charts need refreshContent beforehand, as their height includes a title laid out there.
double StasiElement::layOut(Layer& layer, bool local) {
  tops_.clear();
  double y = 0;
  auto place = [&](rt::DisplayObject& block, double height) {
    block.setY(y);
    tops_.push_back(y);
    y += height + kGap;
  };
  auto part = [&](int i) {
    auto& p = *layer.parts[static_cast<std::size_t>(i)];
    p.refresh();
    place(p, p.blockHeight());
  };
  auto chart = [&](int i) {
    auto& c = *layer.charts[static_cast<std::size_t>(i)];
    place(c, c.blockHeight());
  };
  if (local) {
    part(0);
    // A curve from an earlier rendering may still be in the sprite, so it is hidden as well as
    // left out of the stacking; tops_ then has eight entries instead of nine.
    layer.charts[0]->setVisible(curveShown_);
    if (curveShown_) chart(0);
    part(1);
    part(2);
    chart(1);
    part(3);
    part(4);
    chart(2);
    part(5);
  } else {
    part(0);
    part(1);
    part(2);
    chart(0);
    part(3);
    part(4);
    chart(1);
    part(5);
  }
  return y - kGap;
}

// Both arguments are ignored, the list having just this row. Texts and charts go in before layOut
// because the block heights depend on them.
void StasiElement::setNewNumber(int, bool) {
  const bool local = !(stasi && stasi->online);
  Layer& layer = local ? local_ : global_;
  const json& texts = Statistics::statDialogTexts;
  auto text = [&](int i) { return texts.is_array() && i < static_cast<int>(texts.size()) ? texts[i].get<std::string>() : ""; };

  const auto values = valueTexts();
  for (std::size_t i = 0; i < 6; ++i) layer.parts[i]->setValue(values[i].first, values[i].second);
  // Indexes into the screen's texts, local view first; only the second label differs between the
  // views.
  const int labels[2][6] = {{2, 3, 4, 5, 6, 7}, {2, 11, 4, 5, 6, 7}};
  for (std::size_t i = 0; i < 6; ++i) layer.parts[i]->main_txt()->setText(text(labels[local ? 0 : 1][i]));

  if (local) {
    const auto recent = numbersOf(Statistics::graphData.is_array() ? Statistics::graphData[0] : json());
    // One time alone makes no line, so the curve waits for a second finish without hints.
    curveShown_ = recent.size() >= 2;
    if (curveShown_) layer.charts[0]->refreshContent(recent, text(8));
    layer.charts[1]->refreshContent(nonEmpty(numbersOf(Statistics::graphData[1])), text(9));
    layer.charts[2]->refreshContent(nonEmpty(numbersOf(Statistics::graphData[2])), text(10));
  } else {
    const OnlineRecord& o = stasi->onlineData();
    layer.charts[0]->refreshContent(nonEmpty(o.wordsDaily), text(12));
    layer.charts[1]->refreshContent(nonEmpty(o.finishedDaily), text(13));
  }

  // Rounded up so that a fractional last pixel row is not cut off.
  const double height = std::max(1.0, std::ceil(layOut(layer, local)));
  const int w = static_cast<int>(std::ceil(kScale * width_));
  // The width is fixed at construction, so the height alone decides whether the bitmap can be
  // reused. A new height means a new object, and bitmapData() has to be fetched again.
  if (!bitmap_ || bitmap_->height() != static_cast<int>(height))
    bitmap_ = std::make_shared<rt::BitmapData>(w, static_cast<int>(height), true, 0);
  // A reused bitmap still holds the previous rendering, which would show through the transparent
  // parts of the new one.
  bitmap_->fillRect({0, 0, double(w), height}, 0);
  bitmap_->draw(*layer.sprite, {}, nullptr, rt::StageQuality::Best);
}

}  // namespace lexmoor
