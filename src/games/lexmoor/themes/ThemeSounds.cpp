#include "games/lexmoor/themes/ThemeSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "runtime/sound/SoundLibrary.h"

namespace lexmoor {
namespace {
using rt::SoundRecipe;
constexpr double kTwoPi = 6.283185307179586;

double hzOf(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Breath and rattle need noise; hashing the sample time keeps every render identical.
double hiss(double t) {
  auto n = static_cast<std::uint32_t>(t * 44100.0) * 2654435761u;
  n ^= n >> 13;
  n *= 0x5bd1e995u;
  n ^= n >> 15;
  return static_cast<double>(n & 0xFFFF) / 32768.0 - 1.0;
}

// Short linear ramps at both ends so no note starts or stops with a click.
double ramps(double t, double length, double attack = 0.006, double release = 0.02) {
  return std::clamp(std::min(t / attack, (length - t) / release), 0.0, 1.0);
}

SoundRecipe silence(double ms) {
  return {ms, [](double) { return 0.0f; }};
}

// A referee's pea whistle: a shrill tone the pea warbles, over the blower's breath.
SoundRecipe whistleBlast(double ms, double volume) {
  double length = ms / 1000.0;
  return {ms, [=](double t) {
            double warble = std::sin(kTwoPi * 38.0 * t);
            double phase = kTwoPi * 2950.0 * t + (140.0 / 38.0) * (1.0 - std::cos(kTwoPi * 38.0 * t));
            double tremolo = 0.75 + 0.25 * warble;
            double tone = std::sin(phase) + 0.18 * std::sin(2.0 * phase);
            return static_cast<float>(volume * ramps(t, length, 0.012, 0.04) * (tremolo * tone + 0.12 * hiss(t)));
          }};
}

// A struck bell: inharmonic partials that die away, the high ones first.
SoundRecipe bell(double hz, double ms, double volume) {
  double length = ms / 1000.0;
  return {ms, [=](double t) {
            static constexpr double kRatio[] = {1.0, 2.76, 5.40, 8.93};
            static constexpr double kGain[] = {1.0, 0.5, 0.28, 0.12};
            double sum = 0;
            for (int i = 0; i < 4; ++i) sum += kGain[i] * std::exp(-t * (3.5 + 4.0 * i)) * std::sin(kTwoPi * hz * kRatio[i] * t);
            return static_cast<float>(volume * ramps(t, length, 0.002, 0.03) * sum / 1.9);
          }};
}

// A brass-like note: odd and even harmonics that brighten as the note swells in.
SoundRecipe horn(double hz, double ms, double volume) {
  double length = ms / 1000.0;
  return {ms, [=](double t) {
            double swell = std::min(1.0, t / 0.03);
            double sum = 0;
            for (int k = 1; k <= 6; ++k) sum += std::pow(0.62, k - 1) * swell * std::sin(kTwoPi * hz * k * t);
            double vibrato = 1.0 + 0.04 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.2);
            return static_cast<float>(volume * ramps(t, length, 0.01, 0.05) * vibrato * sum / 2.2);
          }};
}

// A wooden bar: a quick thump of the fundamental and its fourth harmonic.
SoundRecipe marimba(double hz, double ms, double volume) {
  double length = ms / 1000.0;
  return {ms, [=](double t) {
            double body = std::exp(-t * 9.0) * std::sin(kTwoPi * hz * t);
            double knock = 0.35 * std::exp(-t * 30.0) * std::sin(kTwoPi * hz * 4.0 * t);
            return static_cast<float>(volume * ramps(t, length, 0.002, 0.02) * (body + knock));
          }};
}

// A bird's call: quick chirps that leap up and fall back.
SoundRecipe chirps(int count, double ms, double volume) {
  double length = ms / 1000.0;
  return {ms, [=](double t) {
            double each = length / count;
            double local = std::fmod(t, each) / each;
            double hz = 2300.0 + 1900.0 * std::sin(3.141592653589793 * local);
            double phase = kTwoPi * hz * t;
            double envelope = std::sin(3.141592653589793 * local);
            return static_cast<float>(volume * envelope * envelope * std::sin(phase));
          }};
}

// A clay flute: a soft sine with a breathy edge and a slow vibrato.
SoundRecipe flute(double hz, double ms, double volume) {
  double length = ms / 1000.0;
  return {ms, [=](double t) {
            double vibrato = 1.0 + 0.006 * std::sin(kTwoPi * 5.0 * t);
            double tone = std::sin(kTwoPi * hz * vibrato * t) + 0.25 * std::sin(kTwoPi * 2.0 * hz * t);
            return static_cast<float>(volume * ramps(t, length, 0.04, 0.08) * (tone + 0.1 * hiss(t)));
          }};
}

// Space: a shimmering glide upwards with a fading echo a little later.
SoundRecipe spaceShimmer() {
  constexpr double kMs = 700;
  constexpr double length = kMs / 1000.0;
  auto voice = [](double t) {
    if (t < 0 || t > 0.45) return 0.0;
    double x = t / 0.45;
    double phase = kTwoPi * (500.0 * t + 1100.0 * t * x / 2.0);
    double ring = std::sin(kTwoPi * 27.0 * t);
    return std::sin(3.141592653589793 * x) * std::sin(phase) * (0.7 + 0.3 * ring) +
           0.3 * std::sin(3.141592653589793 * x) * std::sin(1.5 * phase);
  };
  return {kMs, [=](double t) {
            double v = voice(t) + 0.45 * voice(t - 0.12) + 0.2 * voice(t - 0.24);
            return static_cast<float>(0.32 * ramps(t, length) * v);
          }};
}

SoundRecipe notes(SoundRecipe (*voice)(double, double, double), const std::vector<int>& semitones,
                  const std::vector<double>& ms, double volume) {
  SoundRecipe out = voice(hzOf(semitones[0]), ms[0], volume);
  for (std::size_t i = 1; i < semitones.size(); ++i) out = SoundRecipe::then(out, voice(hzOf(semitones[i]), ms[i], volume));
  return out;
}

}  // namespace

void ThemeSounds::add() {
  static const bool added = [] {
    using rt::SoundLibrary;
    SoundLibrary::add("hockeypfeife", SoundRecipe::then(SoundRecipe::then(whistleBlast(170, 0.45), silence(70)),
                                                        whistleBlast(460, 0.5)));
    SoundLibrary::add("cling", SoundRecipe::mix({bell(hzOf(27), 650, 0.7), SoundRecipe::then(silence(70), bell(hzOf(34), 580, 0.45))}, 1.0f));
    // C, E, G, then the high C held.
    SoundLibrary::add("Success", notes(horn, {3, 7, 10, 15}, {110, 110, 110, 420}, 0.45));
    SoundLibrary::add("space", spaceShimmer());
    SoundLibrary::add("junglesound",
                      SoundRecipe::mix({notes(marimba, {-2, 2, 5}, {120, 120, 360}, 0.55),
                                        SoundRecipe::then(silence(330), chirps(3, 320, 0.22))},
                                       1.0f));
    SoundLibrary::add("maya", notes(flute, {5, 9, 12}, {150, 150, 420}, 0.35));
    SoundLibrary::add("maya2", SoundRecipe::mix({notes(flute, {0, 3, 7, 10}, {120, 120, 120, 400}, 0.32),
                                                 notes(marimba, {-24, -24, -17}, {120, 120, 520}, 0.4)},
                                                1.0f));
    return true;
  }();
  (void)added;
}

}  // namespace lexmoor
