/*
 * Keeps one word as black text plus a stroke in an off-screen sprite and shows only a tinted
 * bitmap copy of it. refresh() rebuilds text, font and stroke from the settings, showStrike() sets
 * their opacity, and draw() renders the sprite into the bitmap in the current colour. Highlighting
 * merely recolours the finished pixels. The constructor must lay the text out before it draws, and
 * once dispose() has run, drawing and recolouring do nothing.
 */
#include "games/lexmoor/menu/MenuRow.h"

#include <algorithm>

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
constexpr double kLeftMargin = 2;  // the stroke starts 2 units left of the text
const WordListTable& wordList() { return Settings::presentTheme->menuToolsEasy(); }
}  // namespace

// The bitmap's size is fixed here from textWidth, not from the measured text: a textWidth of 100
// gives 2.3 * 122 = 280.6, cut to 280 pixels. A later refresh() draws into the same bitmap.
MenuRow::MenuRow(double textWidth, std::string text, std::string tableW)
    : myText_(std::move(text)),
      myTableText_(std::move(tableW)),
      drawing_(std::make_shared<rt::Sprite>()),
      textBox_(std::make_shared<rt::TextField>()),
      stroke_(std::make_shared<rt::Shape>()) {
  textBox_->setSelectable(false);
  drawing_->addChild(textBox_);
  drawing_->addChild(stroke_);
  refresh(true);
  data_ = std::make_shared<rt::BitmapData>(static_cast<int>(kScale * (textWidth + 22)),
                                           static_cast<int>(kScale * (rowHeight() + 10)), true, 0);
  bitmap_ = std::make_shared<rt::Bitmap>(data_, true);
  bitmap_->setScaleX(1 / kScale);
  bitmap_->setScaleY(1 / kScale);
  // Cancels the left margin that draw() adds, so the text starts at x 0 and the stroke's overhang
  // at -2.
  bitmap_->setX(-kLeftMargin);
  addChild(bitmap_);
  setMouseChildren(false);
  draw();
}

MenuRow::~MenuRow() { dispose(); }

double MenuRow::rowHeight() const { return wordList().rowHeight; }

std::uint32_t MenuRow::rowColor() const {
  const auto& w = wordList();
  return static_cast<std::uint32_t>(durchgestrichen_ ? w.foundTint : w.openTint);
}

void MenuRow::refresh(bool init) {
  const WordListTable& w = wordList();
  std::u32string text = rt::decodeUtf8(Settings::uppercase ? myText_ : rt::toLowerCase(myText_));
  // Text in capitals may still hold the lowercase final sigma.
  if (Settings::uppercase) std::replace(text.begin(), text.end(), U'ς', U'Σ');
  // Reversing whole code points keeps multi-byte characters intact, which reversing the UTF-8
  // bytes would not.
  if (Lexmoor::r2LeftConsider) std::reverse(text.begin(), text.end());
  shown_ = rt::encodeUtf8(text);

  rt::TextFormat format;
  format.font = w.fontFamily;
  format.size = w.fontSize;
  format.letterSpacing = 0.2;
  format.color = 0x000000;
  textBox_->setDefaultTextFormat(format);
  // Wide enough to measure on one line; the box then shrinks to the last letter's right edge plus
  // 10. A letter at 80 that is 12 wide gives 102, and the stroke ends at 87.
  textBox_->setWidth(2000);
  const double boxHeight = w.fontSize * 1.3 + 6.5;
  textBox_->setHeight(boxHeight);
  textBox_->setText(shown_);
  const auto last = textBox_->lastCharBoundaries();
  boxWidth_ = (last ? last->x + last->width : 0) + 10;
  textBox_->setWidth(boxWidth_);

  stroke_->graphics().clear();
  stroke_->graphics().lineStyle(3, 0x000000, 0.7);
  stroke_->graphics().moveTo(-2, boxHeight / 2);
  stroke_->graphics().lineTo(boxWidth_ - 15, boxHeight / 2 - 7);
  showStrike();
  if (!init) draw();
}

void MenuRow::showStrike() {
  const WordListTable& w = wordList();
  textBox_->setAlpha(durchgestrichen_ ? w.foundAlpha : 1);
  stroke_->setAlpha(durchgestrichen_ ? w.foundAlpha : 0);
}

void MenuRow::draw() {
  if (!data_ || data_->disposed()) return;
  // The bitmap is reused, so old pixels would show through the new drawing's transparent parts.
  data_->fillRect(data_->rect(), 0);
  const auto tint = rt::ColorTransform::tint(highlighted_ ? static_cast<std::uint32_t>(Settings::presentTheme->aMarkerColor)
                                                          : rowColor());
  data_->draw(*drawing_, rt::Matrix(kScale, 0, 0, kScale, kScale * kLeftMargin, 0), &tint, rt::StageQuality::Best);
}

// The flag is set even when no bitmap is left. Tinting swaps the colour and keeps each pixel's
// alpha, so the strike's opacity survives.
void MenuRow::setHighlight(bool on) {
  highlighted_ = on;
  if (!data_ || data_->disposed()) return;
  // Only the colour of the pixels already there changes; nothing is rendered again.
  const auto color = on ? static_cast<std::uint32_t>(Settings::presentTheme->aMarkerColor) : rowColor();
  data_->colorTransform(data_->rect(), rt::ColorTransform::tint(color));
}

void MenuRow::durchstreichen() {
  durchgestrichen_ = true;
  // The text and its stroke are laid out already; only their look changes.
  showStrike();
  draw();
}

void MenuRow::dispose() {
  if (data_) data_->dispose();
  removeChildren();
}

}  // namespace lexmoor
