#pragma once
#include <memory>
#include <string>

#include "runtime/text/TextField.h"

namespace lexmoor {

// Text fields of the chart library and how they are measured.
struct ChartText {
  // "Arial" when the collection uses embedded fonts, the desktop's sans-serif face otherwise.
  static std::string sansFont(bool embedded);
  static std::shared_ptr<rt::TextField> field(const std::string& text, const std::string& font, double size,
                                              std::uint32_t color, bool bold, double width, double height,
                                              rt::TextAlign align = rt::TextAlign::Left);
  // The right edge of the last character that has a box; none when no character has one.
  static std::optional<double> lastCharRight(const rt::TextField& field);
};

}  // namespace lexmoor
