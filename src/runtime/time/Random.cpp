#include "runtime/time/Random.h"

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
  return std::uniform_real_distribution<double>(0.0, 1.0)(s.engine);
}

void Random::seed(std::uint64_t seed) {
  state().engine.seed(seed);
  state().source = nullptr;
}

void Random::setSource(std::function<double()> source) { state().source = std::move(source); }

}  // namespace rt
