#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/art/SymbolPiece.h"

namespace rt {

// A symbol document that cannot become a clip: unknown name, bad XML or a value we cannot use.
class SymbolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The few SVG attribute values that become display properties rather than art.
SymbolTransform parseSvgTransform(std::string_view text);          // throws SymbolError on skew
std::optional<std::uint32_t> parseSvgColor(std::string_view text);  // #rgb, #rrggbb, rgb(), a few names
double parseSvgNumber(std::string_view text, double fallback = 0);  // "24", "24px", "1.5e1"
std::map<std::string, std::string, std::less<>> parseSvgStyle(std::string_view text);

}  // namespace rt
