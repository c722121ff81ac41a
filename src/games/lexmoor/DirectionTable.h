#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace lexmoor {

// The eight word directions with their steps; rows grow downward.
struct Direction {
  std::string_view code;
  int incX;
  int incY;
};

class DirectionTable {
 public:
  static const std::array<Direction, 8>& all();
  static std::optional<Direction> find(std::string_view code);
  // Position of a code in all(), or -1; the generator counts quotas by it.
  static int indexOf(std::string_view code);
};

}  // namespace lexmoor
