#pragma once
#include <stdexcept>
#include <string>

namespace lexmoor {

// Misuse of the chart library: raised with a fixed English text, and nothing is changed.
class ChartError : public std::logic_error {
 public:
  explicit ChartError(const std::string& text) : std::logic_error(text) {}
};

}  // namespace lexmoor
