#include "runtime/text/NumberText.h"

#include <charconv>
#include <cmath>

namespace rt {

std::string shortestDecimal(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // no "-0"
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

double roundHalfUpTo(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double scale = std::pow(10.0, decimals);
  const double scaled = value * scale;
  if (!std::isfinite(scaled) || std::abs(scaled) >= 4503599627370496.0) return value;  // no fraction left to round
  return std::floor(scaled + 0.5) / scale;
}

}  // namespace rt
