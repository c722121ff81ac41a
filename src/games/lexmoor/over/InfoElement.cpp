/*
 * Composes the whole information list as a single picture. The constructor builds a fixed set of
 * text blocks and two charts on layer_, which is never added to the display itself. setNewNumber()
 * then fills them from InfoDialog's challenges and the shared Statistics, stacks them from top to
 * bottom and draws the layer into bitmap_. Both sources must therefore be up to date before the
 * list asks for the row.
 */
#include "games/lexmoor/over/InfoElement.h"

#include <cmath>

#include "games/lexmoor/over/ChallengeValueBlock.h"
#include "games/lexmoor/over/InfoDialog.h"
#include "games/lexmoor/statistics/StasiElement.h"
#include "games/lexmoor/statistics/Statistics.h"
#include "runtime/display/StageQuality.h"
#include "runtime/text/NumberText.h"

namespace lexmoor {
namespace {
using nlohmann::json;
constexpr double kScale = 1.5;
constexpr double kGap = 20;

// Gives an empty text for a missing table, a short one or an entry that is no string, so a gap in
// the texts leaves a label blank instead of throwing.
std::string textAt(const json& texts, std::size_t i) {
  return texts.is_array() && i < texts.size() && texts[i].is_string() ? texts[i].get<std::string>() : "";
}
}  // namespace

// The bitmap has its final width from the start, a row width of 300 giving 450 pixels, while its
// height stays 1 until the first setNewNumber().
InfoElement::InfoElement(double rowWidth)
    : bitmap_(std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(kScale * rowWidth)), 1, true, 0)),
      width_(rowWidth) {
  auto place = [this](const std::shared_ptr<rt::DisplayObject>& block) {
    block->setScaleX(kScale);
    block->setScaleY(kScale);
    layer_->addChild(block);
  };
  // The heading block is also the first challenge's block, so ten plain value blocks follow it to
  // make eleven.
  challenges_.push_back(heading_);
  place(heading_);
  for (std::size_t i = 1; i < kChallengeRows; ++i) {
    auto part = std::make_shared<ChallengeValueBlock>();
    challenges_.push_back(part);
    place(part);
  }
  for (int i = 0; i < 3; ++i) {
    auto part = std::make_shared<StasiPart>();
    figures_.push_back(part);
    place(part);
  }
  // The charts receive the scale as an argument and are therefore not enlarged through place().
  curve_ = std::make_shared<StasiDiaElement>(kScale, 0, 200);
  bars_ = std::make_shared<StasiDiaElement>(kScale, 1, 200);
  layer_->addChild(curve_);
  layer_->addChild(bars_);
}

std::vector<std::string> InfoElement::challengeTexts() const {
  std::vector<std::string> out;
  if (!info) return out;
  const auto& items = info->onlineData();
  // Items beyond the eleventh are dropped, so setNewNumber() can use an item's position as an
  // index into challenges_.
  for (std::size_t k = 0; k < items.size() && k < kChallengeRows; ++k) out.push_back(items[k]);
  return out;
}

std::vector<std::pair<std::string, std::string>> InfoElement::figureTexts() const {
  const json& gen = Statistics::stasiGen;
  const json& words = Statistics::stasiWords;
  const double found = words.is_array() && !words.empty() && words[0].is_number() ? words[0].get<double>() : 0;
  // The order must match figures_ and the label positions in setNewNumber().
  return {StasiElement::bestTimeOf(gen), {rt::shortestDecimal(found), ""}, StasiElement::finishedOf(gen)};
}

void InfoElement::setNewNumber(int, bool) {
  const auto items = challengeTexts();
  rt::TextFormat format;
  format.font = "Arial Unicode MS";
  format.size = 27;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (auto field = challenges_[k]->number_txt()) {
      field->setDefaultTextFormat(format);
      field->setText(items[k]);
    }
  }
  const auto figures = figureTexts();
  for (std::size_t i = 0; i < figures_.size(); ++i) figures_[i]->setValue(figures[i].first, figures[i].second);

  heading_->main_txt()->setText(textAt(InfoDialog::shownTexts(), 2));
  const json& stats = Statistics::statDialogTexts;
  const std::size_t labels[] = {3, 4, 6};
  for (std::size_t i = 0; i < figures_.size(); ++i) figures_[i]->main_txt()->setText(textAt(stats, labels[i]));

  std::vector<double> recent, weekly;
  // Entries 0 and 2 are read, hence at least three are required. A value that is no number counts
  // as 0 and keeps its place in the series.
  if (Statistics::graphData.is_array() && Statistics::graphData.size() >= 3) {
    for (const auto& v : Statistics::graphData[0]) recent.push_back(v.is_number() ? v.get<double>() : 0);
    for (const auto& v : Statistics::graphData[2]) weekly.push_back(v.is_number() ? v.get<double>() : 0);
  }
  // The bars are always drawn, so they get at least one value; the curve needs two and is
  // otherwise left out.
  if (weekly.empty()) weekly.push_back(0);
  curveShown_ = recent.size() >= 2;
  if (curveShown_) curve_->refreshContent(recent, textAt(stats, 8));
  bars_->refreshContent(weekly, textAt(stats, 10));

  // Challenge blocks first, each taking room only while it holds an item; then the figures.
  double y = 0;
  for (std::size_t k = 0; k < challenges_.size(); ++k) {
    auto& block = *challenges_[k];
    const bool used = k < items.size();
    block.setAlpha(used ? 1 : 0);
    if (!used) continue;
    // The heading's layout has to be renewed before its height is read below, since its text has
    // just been set.
    if (k == 0) heading_->refresh();
    block.setY(y);
    y += block.blockHeight();
  }
  // With one challenge block 60 high, the first figure starts at 80; if that is 50 high, the next
  // block starts at 150.
  y += kGap;
  auto place = [&](rt::DisplayObject& block, double height) {
    block.setY(y);
    y += height + kGap;
  };
  figures_[0]->refresh();
  place(*figures_[0], figures_[0]->blockHeight());
  curve_->setVisible(curveShown_);
  if (curveShown_) place(*curve_, curve_->blockHeight());
  for (std::size_t i = 1; i < figures_.size(); ++i) {
    figures_[i]->refresh();
    place(*figures_[i], figures_[i]->blockHeight());
  }
  place(*bars_, bars_->blockHeight());

  const int height = std::max(1, static_cast<int>(std::ceil(y)));
  const int w = static_cast<int>(std::ceil(kScale * width_));
  // A changed height replaces the bitmap object, so bitmapData() has to be asked again after this
  // call. An unchanged height reuses it, which is why it is cleared first.
  if (bitmap_->height() != height) bitmap_ = std::make_shared<rt::BitmapData>(w, height, true, 0);
  bitmap_->fillRect({0, 0, double(w), double(height)}, 0);
  bitmap_->draw(*layer_, {}, nullptr, rt::StageQuality::Best);
}

}  // namespace lexmoor
