/*
 * Creates preformatted single-style text fields and measures how far their text reaches. The size
 * given to field is a fixed box, so a caller that wants a tight fit, as LegendElement does, starts
 * wide, asks lastCharRight and then narrows the field.
 */
#include "charts/util/ChartText.h"

#include "runtime/text/FontTable.h"

namespace lexmoor {

std::string ChartText::sansFont(bool embedded) { return embedded ? "Arial" : rt::FontTable::kDefaultName; }

std::shared_ptr<rt::TextField> ChartText::field(const std::string& text, const std::string& font, double size,
                                                std::uint32_t color, bool bold, double width, double height,
                                                rt::TextAlign align) {
  auto f = std::make_shared<rt::TextField>();
  rt::TextFormat format;
  format.font = font;
  format.size = size;
  format.color = color;
  format.bold = bold;
  format.align = align;
  f->setDefaultTextFormat(format);
  f->setSelectable(false);
  f->setWordWrap(false);
  f->setWidth(width);
  f->setHeight(height);
  f->setText(text);
  return f;
}

std::optional<double> ChartText::lastCharRight(const rt::TextField& field) {
  // A box at x 40 with width 7 gives 47.
  if (auto box = field.lastCharBoundaries()) return box->x + box->width;
  return std::nullopt;
}

}  // namespace lexmoor
