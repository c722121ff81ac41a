#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "runtime/time/Random.h"

namespace {

// Seeded runs (tests, recorded puzzles) rely on the exact numbers of the standard engine and
// distribution; the source computes them its own way, so it must keep giving the same ones.
TEST(RandomSequence, SeededSourceGivesTheStandardDistributionsNumbers) {
  for (const std::uint64_t seed : {0ULL, 1ULL, 42ULL, 20240601ULL, 0xFFFFFFFFFFFFFFFFULL}) {
    rt::Random::seed(seed);
    std::mt19937_64 engine(seed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (int i = 0; i < 100000; ++i) {
      const double expected = uniform(engine);
      const double got = rt::Random::next();
      ASSERT_EQ(got, expected) << "seed " << seed << ", draw " << i;
      ASSERT_TRUE(got >= 0.0 && got < 1.0);
    }
  }
}

}  // namespace
