/*
 * Keeps the eight directions in one fixed table and looks them up by two-letter code with a linear
 * search. find("NE") gets index 4 and returns the step (1, -1), while an unknown code yields
 * nullopt.
 */
#include "games/lexmoor/DirectionTable.h"

namespace lexmoor {

const std::array<Direction, 8>& DirectionTable::all() {
  // Reordering rows changes what indexOf() returns.
  static const std::array<Direction, 8> table{{
      {"EE", 1, 0},
      {"SS", 0, 1},
      {"WW", -1, 0},
      {"NN", 0, -1},
      {"NE", 1, -1},
      {"SE", 1, 1},
      {"SW", -1, 1},
      {"NW", -1, -1},
  }};
  return table;
}

int DirectionTable::indexOf(std::string_view code) {
  const auto& table = all();
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].code == code) return static_cast<int>(i);
  }
  return -1;
}

std::optional<Direction> DirectionTable::find(std::string_view code) {
  const int i = indexOf(code);
  if (i < 0) return std::nullopt;
  return all()[static_cast<std::size_t>(i)];
}

}  // namespace lexmoor
