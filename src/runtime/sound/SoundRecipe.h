#pragma once
#include <functional>
#include <vector>

namespace rt {

// A sound made in code: a length and a wave, a function from seconds to a sample in [-1, 1].
// The makers below combine into the game's effects and songs without any recorded file.
struct SoundRecipe {
  double ms = 0;
  std::function<float(double seconds)> wave;

  // A sine at hz that fades out exponentially (decay: fraction of loudness left at the end).
  static SoundRecipe tone(double hz, double ms, double volume = 0.5, double decay = 0.05);
  // A glide from hz0 to hz1 with a soft attack and release, mixed with a little noise.
  static SoundRecipe sweep(double hz0, double hz1, double ms, double volume = 0.4);
  // A short burst of noise over a low thump: a tap.
  static SoundRecipe click(double ms = 40, double volume = 0.6);
  // Notes as semitones from A4 (440 Hz), each noteMs long; a value below -60 is a rest.
  static SoundRecipe melody(const std::vector<int>& semitones, double noteMs, double volume = 0.25);
  // One after the other.
  static SoundRecipe then(const SoundRecipe& first, const SoundRecipe& second);
  // Sounds at once, each scaled by its gain; as long as the longest.
  static SoundRecipe mix(const std::vector<SoundRecipe>& parts, float gain = 0.5f);
};

}  // namespace rt
