/*
 * Pins number-to-text conversion and decimal rounding against tables of exact cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/text/NumberText.h"

namespace {

TEST(NumberText, ShortestDecimalReadsBackTheSameNumber) {
  // 30.1 + 30.3 needs 17 digits, as 60.4 reads back as another double. Negative zero loses its
  // sign.
  const std::pair<double, const char*> cases[] = {
      {15, "15"},      {-1, "-1"},   {42.3, "42.3"}, {30.1 + 30.3, "60.400000000000006"}, {0.0, "0"},
      {-0.0, "0"},     {1e21, "1e+21"}, {1e6, "1000000"}, {1e-7, "1e-7"}, {123456789012, "123456789012"}, {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"}, {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(rt::shortestDecimal(value), text) << text;
}

TEST(NumberText, RoundsHalvesUpward) {
  // Upward means toward positive infinity: 2.5 gives 3, but -2.5 gives -2. NaN stays NaN.
  const struct {
    double value;
    int decimals;
    double expected;
  } cases[] = {{12.25, 1, 12.3}, {12, 1, 12}, {-2.5, 0, -2}, {2.5, 0, 3}, {1000.006, 2, 1000.01}, {3e300, 2, 3e300}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(rt::roundHalfUpTo(c.value, c.decimals), c.expected) << c.value;
  EXPECT_TRUE(std::isnan(rt::roundHalfUpTo(std::numeric_limits<double>::quiet_NaN(), 1)));
}

}  // namespace
