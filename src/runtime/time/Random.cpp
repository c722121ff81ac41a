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
  const double r = static_cast<double>(s.engine()) * 0x1p-64;
  return r < 1.0 ? r : std::nextafter(1.0, 0.0);
}

void Random::seed(std::uint64_t seed) {
  state().engine.seed(seed);
  state().source = nullptr;
}

void Random::setSource(std::function<double()> source) { state().source = std::move(source); }

}  // namespace rt
