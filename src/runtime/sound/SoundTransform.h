#pragma once

namespace rt {

// Loudness of one channel, 0 (silent) to 1 (full).
struct SoundTransform {
  double volume = 1.0;
};

}  // namespace rt
