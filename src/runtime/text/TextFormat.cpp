/*
 * Maps alignment and autosize names to their enums by exact, case-sensitive comparison; an unknown
 * or empty name gives Left for the alignment and None for the autosize.
 */
#include "runtime/text/TextFormat.h"

namespace rt {

TextAlign textAlignFromName(std::string_view name) {
  if (name == "center" || name == "centre" || name == "middle") return TextAlign::Center;
  if (name == "right" || name == "end") return TextAlign::Right;
  return TextAlign::Left;
}

TextAutoSize textAutoSizeFromName(std::string_view name) {
  if (name == "left") return TextAutoSize::Left;
  if (name == "center" || name == "centre") return TextAutoSize::Center;
  if (name == "right") return TextAutoSize::Right;
  return TextAutoSize::None;
}

}  // namespace rt
