/*
 * Builds sounds as functions from seconds to a sample value, paired with a length in milliseconds.
 * The basic recipes shape a wave with an envelope; then() and mix() combine the functions of other
 * recipes. No sample is computed until the wave is called, long after the factory has returned, so
 * the lambdas capture by value or share ownership of their data.
 */
#include "runtime/sound/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace rt {
namespace {
constexpr double kTwoPi = 6.283185307179586;

// Noise from the time alone, so a sound renders the same every time and leaves the game's
// random source untouched.
float noiseAt(double seconds) {
  auto n = static_cast<std::uint32_t>(seconds * 48000.0);
  n = (n ^ 61u) ^ (n >> 16);
  n *= 9u;
  n ^= n >> 4;
  n *= 0x27d4eb2du;
  n ^= n >> 15;
  return static_cast<float>(n) / 2147483648.0f - 1.0f;
}

// Linear fade in and out over a few milliseconds, so nothing starts or ends with a click.
double edges(double t, double length) {
  constexpr double kRamp = 0.004;
  // 1 ms from either end gives 0.25; a sound shorter than 8 ms never reaches full level.
  return std::clamp(std::min(t, length - t) / kRamp, 0.0, 1.0);
}
}  // namespace

SoundRecipe SoundRecipe::tone(double hz, double ms, double volume, double decay) {
  double length = ms / 1000.0;
  // decay is the level left at the end: with 0.5, exp(-rate * length) is 0.5. The floor keeps the
  // logarithm finite for 0.
  double rate = -std::log(std::max(decay, 1e-6)) / length;
  return {ms, [=](double t) {
            return static_cast<float>(volume * std::exp(-rate * t) * edges(t, length) * std::sin(kTwoPi * hz * t));
          }};
}

SoundRecipe SoundRecipe::sweep(double hz0, double hz1, double ms, double volume) {
  double length = ms / 1000.0;
  return {ms, [=](double t) {
            double x = t / length;
            // Multiplying the current pitch by t instead would overshoot: a glide from 300 to 900
            // Hz would end at 1500.
            double phase = kTwoPi * (hz0 * t + (hz1 - hz0) * t * x / 2.0);  // integral of the glide
            double envelope = std::sin(3.141592653589793 * std::clamp(x, 0.0, 1.0));
            return static_cast<float>(volume * envelope * (0.7 * std::sin(phase) + 0.3 * noiseAt(t)));
          }};
}

SoundRecipe SoundRecipe::click(double ms, double volume) {
  double length = ms / 1000.0;
  return {ms, [=](double t) {
            // The decay reaches e^-6, about 0.0025, at the end, whatever the length.
            double envelope = std::exp(-t / (length / 6.0)) * edges(t, length);
            return static_cast<float>(volume * envelope * (0.6 * noiseAt(t) + 0.4 * std::sin(kTwoPi * 180.0 * t)));
          }};
}

SoundRecipe SoundRecipe::melody(const std::vector<int>& semitones, double noteMs, double volume) {
  auto notes = std::make_shared<std::vector<int>>(semitones);
  double noteLength = noteMs / 1000.0;
  return {noteMs * static_cast<double>(semitones.size()), [=](double t) {
            auto index = static_cast<std::size_t>(t / noteLength);
            // With 300 ms notes, t = 0.65 falls in note 2, 0.05 s after its start. Values below
            // -60, such as -100, are rests.
            if (index >= notes->size() || (*notes)[index] < -60) return 0.0f;
            // 0 is 440 Hz, 12 an octave higher at 880, -12 an octave lower at 220.
            double hz = 440.0 * std::pow(2.0, (*notes)[index] / 12.0);
            double local = t - static_cast<double>(index) * noteLength;
            double envelope = std::exp(-2.5 * local / noteLength) * edges(local, noteLength);
            // A touch of the octave makes the plain sine sound less like a test tone.
            double wave = 0.8 * std::sin(kTwoPi * hz * t) + 0.2 * std::sin(kTwoPi * 2.0 * hz * t);
            return static_cast<float>(volume * envelope * wave);
          }};
}

SoundRecipe SoundRecipe::then(const SoundRecipe& first, const SoundRecipe& second) {
  double split = first.ms / 1000.0;
  auto a = first.wave, b = second.wave;
  // The second part runs on its own clock: after a 30 ms first part, t = 0.05 calls b(0.02).
  return {first.ms + second.ms, [=](double t) { return t < split ? a(t) : b(t - split); }};
}

SoundRecipe SoundRecipe::mix(const std::vector<SoundRecipe>& parts, float gain) {
  auto shared = std::make_shared<std::vector<SoundRecipe>>(parts);
  double ms = 0;
  for (const auto& p : parts) ms = std::max(ms, p.ms);
  return {ms, [=](double t) {
            float sum = 0;
            // A part is left out once its own length is over: 30 ms mixed with 60 ms leaves the
            // longer one alone for the second half.
            for (const auto& p : *shared)
              if (t * 1000.0 < p.ms) sum += p.wave(t);
            return gain * sum;
          }};
}

}  // namespace rt
