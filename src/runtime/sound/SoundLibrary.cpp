/*
 * Keeps a table of recipes by name and turns them into samples on demand. Lengths come from the
 * recipe, so they are known without rendering; render() fills an entry's buffer at the first
 * request and again when the rate or channel count differs. Buffers are shared, so a play that
 * holds one keeps it when the table's is replaced.
 */
#include "runtime/sound/SoundLibrary.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace rt {
namespace {
struct Entry {
  SoundRecipe recipe;
  std::shared_ptr<const SoundBuffer> rendered;
};

// The built-in recipes go in first, so a recipe added later under the same name wins.
std::map<std::string, Entry>& entries() {
  static std::map<std::string, Entry> table;
  static bool builtInsAdded = false;
  if (!builtInsAdded) {
    // Set first: addBuiltInSounds() calls add(), which comes back here and must get the table
    // instead of starting over.
    builtInsAdded = true;
    addBuiltInSounds();
  }
  return table;
}

std::shared_ptr<const SoundBuffer> renderRecipe(const SoundRecipe& recipe, int rate, int channels) {
  auto buffer = std::make_shared<SoundBuffer>();
  buffer->rate = rate;
  buffer->channels = channels;
  buffer->ms = recipe.ms;
  // 90 ms at 44100 Hz gives 3969 frames, or 7938 samples in stereo.
  auto frames = static_cast<std::size_t>(std::llround(recipe.ms * rate / 1000.0));
  buffer->samples.resize(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < frames; ++i) {
    // Mixed parts can add up to more than full scale; clamping keeps the 16-bit conversion in
    // range.
    float v = std::clamp(recipe.wave(static_cast<double>(i) / rate), -1.0f, 1.0f);
    auto s = static_cast<std::int16_t>(std::lround(v * 32767.0f));
    for (int c = 0; c < channels; ++c) buffer->samples[i * static_cast<std::size_t>(channels) + c] = s;
  }
  return buffer;
}
}  // namespace

// The null buffer makes the next render() use the new recipe.
void SoundLibrary::add(const std::string& name, SoundRecipe recipe) { entries()[name] = Entry{std::move(recipe), nullptr}; }

bool SoundLibrary::has(const std::string& name) { return entries().count(name) > 0; }

double SoundLibrary::lengthMs(const std::string& name) {
  auto it = entries().find(name);
  return it == entries().end() ? 0.0 : it->second.recipe.ms;
}

std::shared_ptr<const SoundBuffer> SoundLibrary::render(const std::string& name, int rate, int channels) {
  auto it = entries().find(name);
  if (it == entries().end() || !it->second.recipe.wave) return nullptr;
  auto& cached = it->second.rendered;
  if (!cached || cached->rate != rate || cached->channels != channels)
    cached = renderRecipe(it->second.recipe, rate, channels);
  return cached;
}

}  // namespace rt
