/*
 * Fills and lays out one block of editor art. The constructor looks up the label, the clip below
 * it and its value field; the other methods check for the parts they use, so art without them is
 * left alone. The label needs its text before placeBelowLabel(), and blockHeight() follows from
 * where that put the clip.
 */
#include "games/lexmoor/statistics/TextBlock.h"

#include "common/ui/EditorArt.h"
#include "runtime/art/Symbols.h"
#include "runtime/text/Utf8.h"

namespace lexmoor {

TextBlock::TextBlock(const std::string& symbol) : art_(rt::Symbols::create(symbol)) {
  addChild(art_);
  label_ = EditorArt::text(*art_, "main_txt2");
  bottom_ = EditorArt::clip(*art_, "bottom_mc");
  if (bottom_) value_ = EditorArt::text(*bottom_, "number_txt");
}

bool TextBlock::placeBelowLabel() {
  if (!label_ || !bottom_) return false;
  const auto box = label_->lastCharBoundaries();
  if (!box) return false;
  bottom_->setY(label_->y() + box->y + box->height + 5);
  return true;
}

double TextBlock::blockHeight() const {
  if (!bottom_) return 0;
  // The clip's position is in unscaled units, hence the factor.
  return scaleY() * (bottom_->y() + bottom_->height());
}

void TextBlock::setValue(const std::string& boldPart, const std::string& regularPart) {
  if (!value_) return;
  rt::TextFormat format;
  format.font = "Arial";
  format.size = 27;
  format.color = 0x000000;
  value_->setDefaultTextFormat(format);
  value_->setText(boldPart + regularPart);
  rt::TextFormat bold = format;
  bold.bold = true;
  // The range counts characters, not bytes: "é" is two bytes in UTF-8 but one code point.
  value_->setTextFormat(bold, 0, rt::codePointCount(boldPart));
}

}  // namespace lexmoor
