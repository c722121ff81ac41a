#pragma once
#include <cmath>

namespace lexmoor {

// Halves round upward, as everywhere in the game: 2.5 gives 3, -2.5 gives -2.
inline int roundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

}  // namespace lexmoor
