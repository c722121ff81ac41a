#pragma once
#include <cstdint>
#include <functional>

namespace rt {

// The one source of uniform random numbers in [0, 1); tests seed it or script it.
class Random {
 public:
  static double next();
  static void seed(std::uint64_t seed);
  static void setSource(std::function<double()> source);  // empty: back to the seeded generator
};

}  // namespace rt
