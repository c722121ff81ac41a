#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/text/FontTable.h"

namespace rt {

enum class TextAlign { Left, Center, Right };
// None keeps the field box; the others fit it to the text, keeping its left edge, centre or
// right edge (a word-wrapped field keeps its width and fits only its height).
enum class TextAutoSize { None, Left, Center, Right };

TextAlign textAlignFromName(std::string_view name);  // "left", "center"/"centre", "right"
TextAutoSize textAutoSizeFromName(std::string_view name);

// How a text field's characters look; sizes in px.
struct TextFormat {
  std::string font = FontTable::kDefaultName;
  double size = 12;
  std::uint32_t color = 0x000000;
  bool bold = false;
  bool italic = false;
  TextAlign align = TextAlign::Left;
  double letterSpacing = 0;
  double leading = 0;  // extra space between lines; negative pulls them together

  bool operator==(const TextFormat&) const = default;
};

}  // namespace rt
