#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/sound/SoundRecipe.h"

namespace rt {

// Rendered samples of one sound: 16-bit, interleaved in the audio device's channel count.
struct SoundBuffer {
  std::vector<std::int16_t> samples;
  int rate = 44100;
  int channels = 1;
  double ms = 0;
};

// The game's sounds by the names the game uses ("sound/whoosh.mp3", "music/song1.mp3", ...).
// Adding one is a single line: SoundLibrary::add("sound/x.mp3", SoundRecipe::tone(880, 90));
class SoundLibrary {
 public:
  static void add(const std::string& name, SoundRecipe recipe);
  static bool has(const std::string& name);
  // 0 for a name without a recipe.
  static double lengthMs(const std::string& name);
  // Rendered once per name and device format; null for a name without a recipe.
  static std::shared_ptr<const SoundBuffer> render(const std::string& name, int rate, int channels);
};

// The recipes of every sound the game names; called once, before the first lookup.
void addBuiltInSounds();

}  // namespace rt
