/*
 * Draws one line of a high-score list: place, name, score, time and flag. The background stays a
 * live child, while the texts and the flag sit in a clip off the display and are copied into a
 * bitmap above it. showEntry and showEmpty change only that clip, so a caller has to follow them
 * with redraw.
 */
#include "facebookScore/HiscoreLine.h"

#include <algorithm>
#include <cmath>

#include "common/ui/EditorArt.h"
#include "common/ui/Rounding.h"
#include "facebookScore/FiniteNumber.h"
#include "facebookScore/Ip2Flag.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/NumberText.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"

namespace lexmoor {

namespace {
// Takes a JSON number or a text that is a number as a whole; anything else gives none.
std::optional<double> numberOf(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) return std::nullopt;
  return finiteNumberOf(value.get<std::string>());
}
}  // namespace

// Scores are shown divided by 50 and rounded half up: 1234 gives 24.68 and reads 25. A text that
// is no number is shown unchanged.
std::string HiscoreLine::shownScore(const nlohmann::json& score) {
  const auto v = numberOf(score);
  if (!v) return score.is_string() ? score.get<std::string>() : std::string();
  return rt::shortestDecimal(std::floor(*v / 50 + 0.5));
}

// From 1000 on the fraction is dropped by rounding: 83.4 reads "83.4s", 1000.6 reads "1001s".
std::string HiscoreLine::shownTime(const nlohmann::json& seconds) {
  const auto v = numberOf(seconds);
  if (!v) return (seconds.is_string() ? seconds.get<std::string>() : std::string()) + "s";
  return rt::shortestDecimal(*v >= 1000 ? std::floor(*v + 0.5) : *v) + "s";
}

void HiscoreLine::setShortenedName(rt::TextField& field, const std::string& name, double margin) {
  field.setText(name);
  // Cutting decoded characters instead of bytes keeps a multi-byte letter whole.
  const std::u32string chars = rt::decodeUtf8(name);
  const double limit = field.fieldWidth();
  std::size_t last = chars.size();
  while (last > 0 && !field.getCharBoundaries(last - 1)) --last;
  // No character has a measurable box, as with an empty name, so the text stays as set.
  if (last == 0) return;
  const auto box = field.getCharBoundaries(last - 1);
  if (box->x + box->width + margin < limit) return;
  // Steps back to the last character that ends before the margin. If 7 of 10 characters do, keep
  // goes from 9 to 7 and the field shows the first 6 and the dots.
  std::size_t keep = last - 1;
  while (keep > 0) {
    const auto b = field.getCharBoundaries(keep - 1);
    if (b && b->x + b->width + margin < limit) break;
    --keep;
  }
  // keep - 1 is the last character that ends before the margin; it gives way to the dots.
  const std::size_t shown = keep > 0 ? keep - 1 : 0;
  field.setText(rt::encodeUtf8(chars.substr(0, shown)) + "...");
}

HiscoreLine::HiscoreLine(const std::string& symbol, const char* backgroundName)
    : art_(rt::Symbols::create(symbol)), content_(std::make_shared<rt::Sprite>()) {
  background_ = art_->getChildByName(backgroundName);
  auto back = std::make_shared<rt::Sprite>();
  // Measured before the background is taken out of the art; this box gives the bitmap its size and
  // position.
  rt::Rectangle box = background_ ? background_->getBounds(art_.get()) : art_->getBounds(art_.get());
  bgX_ = box.x, bgY_ = box.y, bgWidth_ = box.width, bgHeight_ = box.height;
  if (background_) {
    art_->removeChild(background_.get());
    back->addChild(background_);
  }
  while (art_->numChildren() > 0) content_->addChild(art_->getChildAt(0));
  // The art marks where the flag stands; the flag clip with a frame per country goes there.
  if (EditorArt::clip(*content_, "flag")) {
    auto flag = rt::Symbols::create("Flag");
    if (flag && EditorArt::replace(*content_, "flag", flag)) flag_ = flag;
  }
  if (flag_) flag_->setVisible(false);
  addChild(back);
  // At least one pixel each way, even for an empty box.
  pixels_ = std::make_shared<rt::BitmapData>(std::max(1, static_cast<int>(std::ceil(bgWidth_))),
                                             std::max(1, static_cast<int>(std::ceil(bgHeight_))), true, 0);
  bitmap_ = std::make_shared<rt::Bitmap>(pixels_, true);
  bitmap_->setX(bgX_);
  bitmap_->setY(bgY_);
  addChild(bitmap_);
  setScaleX(kScale);
  setScaleY(kScale);
  // Touches go to whatever lies beneath the line.
  setMouseEnabled(false);
  setMouseChildren(false);
}

// The size comes from the background alone, so long texts don't change it.
double HiscoreLine::width() const { return roundHalfUp(bgWidth_ * kScale); }
double HiscoreLine::height() const { return roundHalfUp(bgHeight_ * kScale); }

// Null when the symbol has no such field; the callers check for it.
std::shared_ptr<rt::TextField> HiscoreLine::field(const char* name) const { return EditorArt::text(*content_, name); }

void HiscoreLine::showEntry(const std::string& place, const std::string& name, const nlohmann::json& score,
                            const nlohmann::json& seconds, const nlohmann::json* country) {
  if (auto f = field("no_txt")) f->setText(place);
  if (auto f = field("score_txt")) f->setText(shownScore(score));
  if (auto f = field("name_txt")) setShortenedName(*f, name, 68);
  if (auto f = field("time_txt")) f->setText(shownTime(seconds));
  // The flag is set or hidden each time, so a reused line can't keep the former entry's country.
  if (flag_) {
    if (country && country->is_string()) {
      Ip2Flag::adjustFlag(country->get<std::string>(), *flag_);
    } else {
      flag_->setVisible(false);
    }
  }
}

void HiscoreLine::showEmpty(int place) {
  if (auto f = field("no_txt")) f->setText(std::to_string(place));
  for (const char* name : {"name_txt", "score_txt", "time_txt"})
    if (auto f = field(name)) f->setText("");
  if (flag_) flag_->setVisible(false);
}

void HiscoreLine::redraw() {
  // Cleared first, since the pixels are transparent and the old texts would show through the new
  // ones. The shift by the background's corner matches the bitmap's own position.
  pixels_->fillRect(pixels_->rect(), 0);
  pixels_->draw(*content_, rt::Matrix(1, 0, 0, 1, -bgX_, -bgY_), nullptr, rt::StageQuality::High);
}

}  // namespace lexmoor
