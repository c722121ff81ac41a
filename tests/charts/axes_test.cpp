/*
 * Checks the numbers behind the axes: the exponents and steps that calculateModulos derives from
 * the ranges, and the ticks that calculateAxesTicks lays out with those steps. Some tests set the
 * ranges on a bare ChartWithAxes and call the two in that order; others build a whole bar chart,
 * whose constructor has already done the work.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "charts/ChartFixture.h"
#include "charts/ChartWithAxes.h"
#include "charts/barChart/MultiVBarChart.h"

namespace {
using namespace lexmoor;
using lexmoor::test::sequenceOf;

// The sizes are asserted first, so the loop never reads past the shorter list. The tolerance is
// there because multiples of a step such as 0.2 are not exact in binary.
void expectTicks(const std::vector<double>& got, const std::vector<double>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << what << " " << i;
}

class AxesTest : public lexmoor::test::RuntimeFixture {};

// Above 1 the y exponent is one more than the x exponent: 10.5 gives 1 and 2. At 1 and below the
// two agree. An exact power of ten still belongs to the lower step, so 100 gives 1 and 2 but 101
// gives 2 and 3.
TEST_F(AxesTest, ExponentsFollowTheirOwnRulePerAxis) {
  struct Case {
    double max;
    int potenzx, potenzy;
  };
  const Case cases[] = {{10, 0, 1},    {10.5, 1, 2}, {100, 1, 2},  {101, 2, 3},    {1000, 2, 3},
                        {1001, 3, 4},  {5, 0, 1},    {1, 0, 0},    {0.5, -1, -1}, {0.05, -2, -2}};
  for (const auto& c : cases) {
    ChartWithAxes chart;
    chart.minx = chart.miny = 0;
    chart.maxx = chart.maxy = c.max;
    chart.calculateModulos();
    EXPECT_EQ(chart.potenzx, c.potenzx) << c.max;
    EXPECT_EQ(chart.potenzy, c.potenzy) << c.max;
  }
}

TEST_F(AxesTest, YStepAndTicksForTheRanges) {
  struct Case {
    double max, step;
    std::vector<double> ticks;
  };
  // Ticks are multiples of the step that do not pass the maximum: 37 with a step of 10 ends at 30,
  // while 1000 with 250 includes 1000 itself.
  const Case cases[] = {{37, 10, {0, 10, 20, 30}},
                        {11, 2, {0, 2, 4, 6, 8, 10}},
                        {1000, 250, {0, 250, 500, 750, 1000}},
                        {1500, 500, {0, 500, 1000, 1500}},
                        {1, 0.2, {0, 0.2, 0.4, 0.6, 0.8, 1}}};
  for (const auto& c : cases) {
    ChartWithAxes chart;
    chart.minx = 0, chart.maxx = 10;
    chart.miny = 0, chart.maxy = c.max;
    chart.myWidth = 600;
    chart.calculateModulos();
    chart.calculateAxesTicks();
    EXPECT_DOUBLE_EQ(chart.yModulo, c.step) << c.max;
    expectTicks(chart.yTicks, c.ticks, "y");
  }
}

// The game's first weekly chart: ten bars of nothing.
TEST_F(AxesTest, TenZeroBarsGiveTheirTicksAndMinorTicks) {
  MultiVBarChart chart(600, 300, lexmoor::test::collectionOf({sequenceOf(std::vector<double>(10, 0))}), "", "", {}, {},
                       false, false, 0, 0.4);
  // The bars stand at 1 to 10, and half a unit is added on each side. The y range of zeros is
  // widened to reach 1, so that it has a height to divide.
  EXPECT_DOUBLE_EQ(chart.minx, 0.5);
  EXPECT_DOUBLE_EQ(chart.maxx, 10.5);
  EXPECT_DOUBLE_EQ(chart.maxy, 1);
  EXPECT_DOUBLE_EQ(chart.xModulo, 2);
  EXPECT_DOUBLE_EQ(chart.yModulo, 0.2);
  expectTicks(chart.xTicks, {2, 4, 6, 8, 10}, "x");
  expectTicks(chart.yTicks, {0, 0.2, 0.4, 0.6, 0.8, 1}, "y");
  expectTicks(chart.smallxTicks, {1, 3, 5, 7, 9}, "minor");
}

TEST_F(AxesTest, WithoutFormattersThereAreNoAxesAndThePlotKeepsItsWidth) {
  MultiVBarChart chart(600, 300, lexmoor::test::collectionOf({sequenceOf({1, 2, 3})}), "", "", {}, {}, false);
  EXPECT_EQ(chart.axesLabels, nullptr);
  EXPECT_DOUBLE_EQ(chart.myWidth, 600);
  EXPECT_DOUBLE_EQ(chart.chartFrame->x(), 0);
}

TEST_F(AxesTest, LabelsNarrowThePlotAndASecondBuildStartsAfresh) {
  auto number = [](double v) { return std::to_string(static_cast<int>(std::lround(v))); };
  MultiVBarChart chart(600, 300, lexmoor::test::collectionOf({sequenceOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}), "", "",
                       {}, {}, false, false, 0, 0.4, number, number);
  ASSERT_NE(chart.axesLabels, nullptr);
  EXPECT_LT(chart.myWidth, 600 - 20);
  EXPECT_GT(chart.chartFrame->x(), 10);
  EXPECT_DOUBLE_EQ(chart.maxXLabelHeight, 8 + 20);  // no rotation
  // A rebuild that added to the old list instead of clearing it would leave each minor tick in
  // there twice.
  const auto minor = chart.smallxTicks;
  chart.hideSequence(0);  // the last active one: faded, not rebuilt
  chart.showSequence(0);  // rebuilt
  EXPECT_EQ(chart.smallxTicks, minor);
}

}  // namespace
