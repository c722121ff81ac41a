/*
 * Turns doubles into text and rounds them. Both functions deal with special values first, so the
 * main path sees finite numbers.
 */
#include "runtime/text/NumberText.h"

#include <charconv>
#include <cmath>

namespace rt {

std::string shortestDecimal(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // no "-0"
  char buffer[512];
  const double magnitude = std::abs(value);
  // The same limits as in JavaScript: 1e-6 is still written as 0.000001, 1e-7 in exponent form.
  if (magnitude >= 1e21 || magnitude < 1e-6) {
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (error != std::errc()) return {};
    std::string text(buffer, end);  // "1e+21", not "1e+021" or "1e+21.0"
    const auto e = text.find('e');
    // Skips the "e" and its sign. to_chars writes at least two exponent digits, so "1.5e-07"
    // becomes "1.5e-7"; the last digit is always kept.
    std::size_t digits = e + 2;
    while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
    return text;
  }
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

double roundHalfUpTo(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double scale = std::pow(10.0, decimals);
  const double scaled = value * scale;
  if (!std::isfinite(scaled) || std::abs(scaled) >= 4503599627370496.0) return value;  // no fraction left to round
  // 12.25 to one decimal: 122.5 + 0.5 gives 123, so 12.3. Upward also holds below zero: -12.25
  // gives -12.2.
  return std::floor(scaled + 0.5) / scale;
}

}  // namespace rt
