/*
 * Turns a string into a bitmap: it builds a styled text field, lays the text out in an oversized
 * field, cuts the field to the last drawn character and draws it with a margin for the filters.
 * Headers and text areas share these steps and differ in wrapping, in the sides that are cut and
 * in drawing quality. Both need the bounds of a last character, so a text without one ends in
 * FontError.
 */
#include "common/ui/TextHandler.h"

#include <cmath>
#include <vector>

#include "runtime/display/BevelFilter.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/text/TextField.h"

namespace lexmoor {
namespace {
constexpr int kFilterQuality = 3;
constexpr double kCondense = 0.96;  // the text is drawn at 96 % of its width
constexpr double kMargin = 10;      // room for the filters left and above; twice that in all

constexpr std::array<double, 9> kWhiteBevel{120, 7, 7, 0, 0x000000, 0, 0xFFFFFF, 0.75, 1};
constexpr std::array<double, 4> kWhiteGlow{0.1, 12, 20, 0xFFFFFF};

// The styles keep colours in arrays of double, which hold a 24-bit colour exactly, so the cast
// loses nothing.
auto colour(double v) { return static_cast<std::uint32_t>(v); }

// The indexes follow the order written in Style, not that of the filter constructors: the bevel
// distance b[3] goes in ahead of the angle b[0].
std::vector<std::shared_ptr<rt::BitmapFilter>> filtersOf(const TextHandler::Style& s) {
  const auto& b = s.bevel;
  const auto& g = s.glow;
  const auto& d = s.dropShadow;
  // Bevel first, then the shadow, then the glow around both.
  return {
      std::make_shared<rt::BevelFilter>(b[3], b[0], colour(b[6]), b[7], colour(b[4]), b[5], b[1], b[2], b[8],
                                        kFilterQuality),
      std::make_shared<rt::DropShadowFilter>(d[5], d[0], colour(d[4]), d[3], d[1], d[2], d[6], kFilterQuality),
      std::make_shared<rt::GlowFilter>(colour(g[3]), g[0], g[1], g[2], 2, kFilterQuality, false),
  };
}

std::shared_ptr<rt::TextField> makeField(const std::string& fontName,
                                         const TextHandler::Style& style, rt::TextAlign align) {
  auto field = std::make_shared<rt::TextField>();
  rt::TextFormat format;
  format.font = fontName;
  format.size = style.size;
  format.color = style.color;
  format.align = align;
  field->setDefaultTextFormat(format);
  field->setFilters(filtersOf(style));
  return field;
}

// The last character that has bounds: the text's visible end.
rt::Rectangle lastDrawnCharacter(const rt::TextField& field) {
  if (auto box = field.lastCharBoundaries()) return *box;
  throw TextHandler::FontError();
}

std::shared_ptr<rt::Bitmap> drawField(rt::TextField& field, rt::StageQuality quality) {
  auto [w, h] = TextHandler::bitmapSize(field.fieldWidth(), field.fieldHeight());
  auto data = std::make_shared<rt::BitmapData>(w, h, true, 0);
  // The margin and the condensing here must match bitmapSize, which computes the room for them
  // from the same constants.
  data->draw(field, rt::Matrix().translate(kMargin, kMargin).scale(kCondense, 1), nullptr, quality);
  return std::make_shared<rt::Bitmap>(data, true);
}
}  // namespace

TextHandler::Style TextHandler::donateCapital{45, 0xFFFFFF, kWhiteBevel, kWhiteGlow, {127, 2, 2, 0.8, 0x000000, 3, 1}};
TextHandler::Style TextHandler::donateMoney{36, 0xFFFFFF, kWhiteBevel, kWhiteGlow, {127, 2, 2, 0.8, 0x000000, 3, 1}};
TextHandler::Style TextHandler::donateText{36, 0xFFFFFF, kWhiteBevel, kWhiteGlow, {127, 4, 4, 0.3, 0x000000, 3, 1}};
TextHandler::Style TextHandler::redShopHeader{40,
                                              0xF73F06,
                                              {24, 7, 7, 0, 0x000000, 0, 0xC86C50, 0.75, 2},
                                              {1, 24, 24, 0xFFFFFF},
                                              {127, 0, 0, 0, 0xFFFFFF, 6, 1.1}};

// A last character at x 100, y 10, 20 wide and 30 high gives a field of 125 by 47.
std::pair<double, double> TextHandler::headerFieldSize(const rt::Rectangle& last) {
  return {last.x + last.width + 5, last.y + last.height + 7};
}

std::pair<int, int> TextHandler::bitmapSize(double fieldWidth, double fieldHeight) {
  return {static_cast<int>(kCondense * (fieldWidth + 2 * kMargin)), static_cast<int>(fieldHeight + 2 * kMargin)};
}

std::shared_ptr<rt::Bitmap> TextHandler::createHeaderText(const std::string& text, const std::string& fontName,
                                                          const Style& style) {
  auto field = makeField(fontName, style, rt::TextAlign::Left);
  // Room for the layout only; the character bounds are measured in this size before the field is
  // cut down.
  field->setWidth(640);
  field->setHeight(150);
  field->setText(text);
  auto [w, h] = headerFieldSize(lastDrawnCharacter(*field));
  field->setWidth(w);
  field->setHeight(h);
  return drawField(*field, rt::StageQuality::Best);
}

std::shared_ptr<rt::Bitmap> TextHandler::createTextArea(const std::string& text, double width,
                                                        const std::string& fontName, const Style& style,
                                                        const std::string& align) {
  auto field = makeField(fontName, style, rt::textAlignFromName(align));
  auto format = field->defaultTextFormat();
  // Negative leading pulls the lines together by a quarter of the size: size 40 gives -10. It is
  // set before the text so that the text takes it on.
  format.leading = -style.size / 4;
  field->setDefaultTextFormat(format);
  field->setWordWrap(true);
  field->setMultiline(true);
  field->setWidth(width);
  field->setHeight(1000);
  field->setText(text);
  // Only the height is cut. The width stays as the caller gave it, so centred lines keep their
  // place.
  field->setHeight(headerFieldSize(lastDrawnCharacter(*field)).second);
  return drawField(*field, rt::StageQuality::High);
}

}  // namespace lexmoor
