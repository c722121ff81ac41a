/*
 * Compares the static interpolation with known samples of a natural cubic spline, then checks the
 * axis ranges that charts derive from their values.
 */
#include <gtest/gtest.h>

#include "charts/ChartFixture.h"
#include "charts/curveChart/MultiCurveChart.h"

namespace {
using lexmoor::MultiCurveChart;

TEST(Spline, SamplesOfTheNaturalCubicSpline) {
  struct Case {
    std::vector<double> values;
    int samples;
    std::vector<double> expected;
  };
  // Samples are evenly spaced and include both ends, so 7 over four values means half steps. For
  // 5, 1, 1, 5 both inner second derivatives are 4.8, which puts the middle at 1 - (4.8 + 4.8) /
  // 16 = 0.4. One or two values come back unchanged, whatever the sample count.
  const Case cases[] = {
      {{0, 1, 0}, 5, {0, 0.6875, 1, 0.6875, 0}},
      {{1, 2, 3}, 5, {1, 1.5, 2, 2.5, 3}},
      {{10, 20, 10, 20}, 7, {10, 17.5, 20, 15, 10, 12.5, 20}},
      {{5, 1, 1, 5}, 7, {5, 2.7, 1, 0.4, 1, 2.7, 5}},
      {{3, 7}, 9, {3, 7}},
      {{4}, 9, {4}},
  };
  for (const auto& c : cases) {
    const auto got = MultiCurveChart::interpolate(c.values, c.samples);
    ASSERT_EQ(got.size(), c.expected.size()) << c.values.size() << " values";
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-9) << i;
  }
}

class CurveChartTest : public lexmoor::test::RuntimeFixture {};

TEST_F(CurveChartTest, TheRangeHoldsTheOvershootAndEqualValuesGetABand) {
  MultiCurveChart dip(300, 200, lexmoor::test::collectionOf({lexmoor::test::sequenceOf({5, 1, 1, 5})}), "", "", {},
                      {}, false);
  EXPECT_LT(dip.miny, 1);  // the spline dips below the lowest value
  MultiCurveChart flat(300, 200, lexmoor::test::collectionOf({lexmoor::test::sequenceOf({30, 30})}), "", "", {}, {},
                       false);
  // Equal values would leave a range without height, so 30 is widened by 240 / 200 = 1.2 each way,
  // to 28.8 and 31.2.
  EXPECT_NEAR(flat.maxy, 30 + 240.0 / 200, 1e-9);
  EXPECT_NEAR(flat.miny, 30 - 240.0 / 200, 1e-9);
  MultiCurveChart one(300, 200, lexmoor::test::collectionOf({lexmoor::test::sequenceOf({7})}), "", "", {}, {}, false);
  EXPECT_DOUBLE_EQ(one.maxx - one.minx, 1);
  EXPECT_EQ(one.points.size(), 1u);
}

}  // namespace
