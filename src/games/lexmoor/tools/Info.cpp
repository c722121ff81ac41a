/*
 * Turns a string into the picture of a bubble. setText formats it by the present theme, shorten
 * cuts it to the width, a rounded background is fitted around the result, and render draws both
 * into canvas_. The field and the background sit in myGraph_, which is not a child of this sprite;
 * only the bitmap is, so a change to either shows after the next render. actText_ keeps the uncut
 * text so that refresh can lay it out again.
 */
#include "games/lexmoor/tools/Info.h"

#include <algorithm>
#include <optional>

#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/text/CaseMapping.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"

namespace lexmoor {
namespace {
constexpr double kCanvasHeight = 99;
}  // namespace

Info::Info(Lexmoor& controller)
    : controller_(controller),
      myGraph_(std::make_shared<rt::Sprite>()),
      tf_(std::make_shared<rt::TextField>()),
      background_(std::make_shared<rt::Shape>()) {
  tf_->setSelectable(false);
  tf_->setAdvancedAntiAlias(true);
  myGraph_->addChild(background_);
  myGraph_->addChild(tf_);
  // A controller width of 400 gives 600 by 148 pixels, since 1.5 * 99 = 148.5 is truncated.
  canvas_ = std::make_shared<rt::BitmapData>(static_cast<int>(kScale * controller_.width()),
                                             static_cast<int>(kScale * kCanvasHeight), true, 0x00000000);
  myBitmap_ = std::make_shared<rt::Bitmap>(canvas_, true);
  myBitmap_->setScaleX(1 / kScale);
  myBitmap_->setScaleY(1 / kScale);
  myBitmap_->setX(-controller_.width() / 2 + 4);
  myBitmap_->setY(-kCanvasHeight);
  addChild(myBitmap_);
  setMouseEnabled(false);
  setMouseChildren(false);
  setVisible(false);
  // Needs Settings::presentTheme to be set already. actText_ is still empty, so the bubble stays
  // hidden.
  refresh();
}

Info::~Info() {
  if (canvas_) canvas_->dispose();
}

void Info::refresh() {
  const InfoMessyTable& t = Settings::presentTheme->infoMessy();
  setX(t.centerX);
  setY(t.lowerEdgeY);
  setText(actText_);
}

std::string Info::shownText() const { return visible() ? tf_->text() : std::string(); }

void Info::setText(const std::string& text, bool noheb) {
  // text may be actText_ itself, as refresh passes it; assigning a string to itself leaves it
  // unchanged.
  actText_ = text;
  const InfoMessyTable& t = Settings::presentTheme->infoMessy();
  const bool hebrew = rt::toLowerCase(Lexmoor::specialLanguage) == "hebrew" && !noheb;
  rt::TextFormat format;
  format.font = t.fontFamily;
  format.size = t.fontSize * (hebrew ? kHebrewMulti : 1.0);
  format.color = static_cast<std::uint32_t>(t.textColor);
  format.letterSpacing = 0.8;
  if (text.empty()) {
    setVisible(false);
    return;
  }
  setVisible(true);
  // Has to precede shorten, which measures with this format's letter spacing.
  tf_->setDefaultTextFormat(format);
  tf_->setWidth(400);
  tf_->setHeight(format.size * 1.7);
  tf_->setY(-format.size * 1.7);
  const auto last = shorten(*tf_, rt::decodeUtf8(Settings::uppercase ? text : rt::toLowerCase(text)),
                            controller_.width() - 30);
  // Nothing measurable to show: myText still answers the text, shownText an empty string.
  if (!last) {
    setVisible(false);
    return;
  }
  // A last glyph at x 100, 12 wide, gives a field 117 wide at x -58.5; the background then runs
  // from -66.5 to 62.5.
  const double fieldWidth = last->x + last->width + 5;
  tf_->setWidth(fieldWidth);
  tf_->setX(-fieldWidth / 2);
  const double fieldHeight = tf_->fieldHeight();
  background_->graphics().clear();
  background_->graphics().beginFill(static_cast<std::uint32_t>(t.fillColor), 0.9);
  background_->graphics().drawRoundRect(tf_->x() - 8, tf_->y() - 6, fieldWidth + 12, fieldHeight + 7, 10, 10);
  background_->graphics().endFill();
  render();
}

std::optional<rt::Rectangle> Info::shorten(rt::TextField& field, const std::u32string& text, double limit) {
  auto show = [&](std::size_t n) {
    field.setText(rt::encodeUtf8(std::u32string_view(text).substr(0, n)) + (n < text.size() ? "..." : ""));
    return field.lastCharBoundaries();
  };
  auto over = [&](const std::optional<rt::Rectangle>& last) { return last && last->x >= limit; };
  // Longer cuts cannot begin left of the limit, so a long text is never laid out whole.
  const std::size_t most = rt::TextLayout::mostCharsBefore(text, limit, field.defaultTextFormat().letterSpacing);
  if (most >= text.size()) {
    auto whole = show(text.size());
    if (!over(whole) || text.empty()) return whole;
  }
  // The longest cut whose "..." begins left of the limit, found by halves (the dots only move
  // right as the cut grows); with none they stand alone.
  std::size_t tooLong = std::min(most, text.size() - 1);
  // text is not empty here, so size() - 1 above cannot wrap.
  if (auto last = show(tooLong); !over(last)) return last;
  if (auto last = show(0); over(last)) return last;
  std::size_t fits = 0;
  // fits is a cut known to fit, tooLong one known not to. With tooLong 10 and 6 as the longest
  // fit, the cuts 5, 7 and 6 are tried, and the loop ends at 6 and 7.
  while (tooLong - fits > 1) {
    const std::size_t mid = fits + (tooLong - fits) / 2;
    if (over(show(mid))) tooLong = mid;
    else fits = mid;
  }
  // The last cut tried may have been too long, so the field is set once more.
  return show(fits);
}

void Info::render() {
  canvas_->fillRect(canvas_->rect(), 0x00000000);
  // Moves the graph's origin to the middle of the canvas's lower edge: x 300 for a width of 400.
  const rt::Matrix m(kScale, 0, 0, kScale, kScale * controller_.width() / 2, kScale * kCanvasHeight);
  canvas_->draw(*myGraph_, m, nullptr, rt::StageQuality::Best);
}

}  // namespace lexmoor
