#include "runtime/time/Random.h"

#include <cmath>
#include <random>

namespace rt {
namespace {
struct RandomState {
  std::mt19937_64 engine{std::random_device{}()};
  std::function<double()> source;
};
RandomState& state() {
  static RandomState s;
  return s;
}
}  // namespace

double Random::next() {
  auto& s = state();
  if (s.source) return s.source();
  // What uniform_real_distribution<double>(0, 1) yields for this engine (one 64-bit draw
  // scaled by 2^-64, kept below 1), without its generic path, which costs more than the engine.
  const std::uint64_t u = s.engine();
  // Two exact halves added round once, to the same double as converting u directly, but
  // without the branch that unsigned conversion takes on every other draw.
  const double whole = static_cast<double>(static_cast<std::int64_t>(u >> 32)) * 0x1p32 +
                       static_cast<double>(static_cast<std::int64_t>(u & 0xFFFFFFFFu));
  const double r = whole * 0x1p-64;
  return r < 1.0 ? r : std::nextafter(1.0, 0.0);
}

void Random::seed(std::uint64_t seed) {
  state().engine.seed(seed);
  state().source = nullptr;
}

void Random::setSource(std::function<double()> source) { state().source = std::move(source); }

}  // namespace rt
