#pragma once
#include <string>

namespace rt {

// The shortest decimal text that reads back as the same double: 15 gives "15", 0.1 + 0.2 gives
// "0.30000000000000004", 1e21 gives "1e+21". Not-a-number gives "NaN", infinities "Infinity"
// and "-Infinity", as the game's original runtime wrote them.
std::string shortestDecimal(double value);

// Rounds to that many decimals with halves upward (12.25 to one decimal gives 12.3).
double roundHalfUpTo(double value, int decimals);

}  // namespace rt
