#pragma once
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace lexmoor {

// The whole text as a finite number; none when it is empty, has anything after the number, or
// reads as an infinity or not-a-number. Score-server answers carry their numbers as such texts.
inline std::optional<double> finiteNumberOf(const std::string& text) {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace lexmoor
