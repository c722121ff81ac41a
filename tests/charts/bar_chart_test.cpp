/*
 * Checks where bars are placed, how wide they are and how far a pointer is from them, and that
 * charts of odd values still finish building. A chart does its layout in the constructor and keeps
 * one list of markers per sequence, which the tests read back through a helper. Switching a
 * sequence off rebuilds the chart, so bars have to be fetched again afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <limits>

#include "charts/ChartFixture.h"
#include "charts/barChart/BarChartSelectObject.h"
#include "charts/barChart/MultiVBarChart.h"
#include "charts/curveChart/MultiCurveChart.h"

namespace {
using namespace lexmoor;
using lexmoor::test::collectionOf;
using lexmoor::test::pointsOf;
using lexmoor::test::sequenceOf;

class BarChartTest : public lexmoor::test::RuntimeFixture {
 protected:
  // The cast is unchecked, so this may be called on bar charts only. The pointers belong to the
  // chart and must not be kept across a rebuild.
  static std::vector<BarChartSelectObject*> bars(const Chart& chart, int sequence) {
    std::vector<BarChartSelectObject*> out;
    for (const auto& m : chart.pointsPerSequence[static_cast<std::size_t>(sequence)])
      out.push_back(static_cast<BarChartSelectObject*>(m.get()));
    return out;
  }
};

TEST_F(BarChartTest, OneSequenceBarsAreCentredOnTheirValue) {
  auto s = sequenceOf({3, 1, 4, 1, 5});
  s->setThickness(1);
  MultiVBarChart chart(500, 300, collectionOf({s}), "", "", {}, {}, false, false, 0, 0.4);
  const double slot = chart.spaceAvailable;
  for (auto* bar : bars(chart, 0)) {
    // The gap of 0.4 leaves 0.6 of the slot, and the line thickness of 1 set above is taken off
    // that.
    EXPECT_NEAR(bar->barWidth(), 0.6 * slot - 1, 1e-9);
    EXPECT_NEAR(bar->x(), chart.px(bar->dataPoint()->x()), 1e-9);
  }
}

TEST_F(BarChartTest, TwoGroupedSequencesShareTheSlot) {
  std::vector<double> ys(10, 4);
  auto a = sequenceOf(ys, 0, "a"), b = sequenceOf(ys, 0, "b");
  // Ten slots over 1000 pixels: each slot is 100 wide.
  MultiVBarChart chart(1000, 300, collectionOf({a, b}), "", "", {}, {}, true, false, 0, 0.2);
  ASSERT_NEAR(chart.spaceAvailable, 100, 1e-9);
  const double c = chart.px(1);
  // The gap of 0.2 leaves 80 of the 100 pixels, or 40 for each of the two bars; less the default
  // thickness of 2, that makes 38.
  EXPECT_NEAR(bars(chart, 0)[0]->barWidth(), 38, 1e-9);
  EXPECT_NEAR(bars(chart, 0)[0]->x(), c - 20, 1e-9);  // spans c - 39 .. c - 1
  EXPECT_NEAR(bars(chart, 1)[0]->x(), c + 20, 1e-9);  // spans c + 1 .. c + 39

  chart.legend->entries()[1]->click();  // one of two off: rebuilt without it
  EXPECT_NEAR(bars(chart, 0)[0]->barWidth(), 100 - 20 - 2, 1e-9);
  EXPECT_TRUE(chart.pointsPerSequence[1].empty());
}

TEST_F(BarChartTest, StackedBarsCarryTheirUpperEdge) {
  auto a = pointsOf({{1, 3}}, "a"), b = pointsOf({{1, 2}}, "b");
  MultiVBarChart chart(400, 300, collectionOf({a, b}), "", "", {}, {}, false, true);
  // The second sequence sits on the first, so its upper edge is 3 + 2 = 5, and the y range must
  // reach that sum and not just the largest single value.
  EXPECT_DOUBLE_EQ(b->entries()[0]->additionalInfo()["stackedValueY"].get<double>(), 5);
  EXPECT_DOUBLE_EQ(chart.maxy, 5);
}

// The range runs from 0.5 to 2.5 with a step of 1, so there is a tick at 2 as well, although the
// one bar stands at 1.
TEST_F(BarChartTest, ASinglePointGetsHalfASlotOfMarginEachSide) {
  MultiVBarChart chart(400, 300, collectionOf({pointsOf({{1, 7}})}), "", "", {}, {}, false);
  EXPECT_DOUBLE_EQ(chart.minx, 0.5);
  EXPECT_DOUBLE_EQ(chart.maxx, 2.5);
  EXPECT_DOUBLE_EQ(chart.xModulo, 1);
  ASSERT_EQ(chart.xTicks.size(), 2u);
  EXPECT_DOUBLE_EQ(chart.xTicks[0], 1);
  EXPECT_DOUBLE_EQ(chart.xTicks[1], 2);
}

TEST_F(BarChartTest, RepeatedXValuesStillGiveBarsAWidth) {
  // Two points share x = 1, so the distance between neighbours is 0 there; a slot taken from it
  // would leave the bars no width.
  MultiVBarChart chart(400, 300, collectionOf({pointsOf({{1, 2}, {1, 3}, {2, 1}})}), "", "", {}, {}, false);
  EXPECT_TRUE(std::isfinite(chart.spaceAvailable));
  EXPECT_GT(chart.spaceAvailable, 0);
  for (auto* bar : bars(chart, 0)) EXPECT_GT(bar->barWidth(), 0);
}

TEST_F(BarChartTest, BarMarkerDistances) {
  auto s = sequenceOf({1});
  BarChartSelectObject bar(0, s, 40, 50);
  bar.setX(100);
  bar.setY(10);
  // The bar is 40 wide and centred on 100. The result is the squared distance from the centre less
  // the squared half width: 0 - 400 at 100, 400 - 400 at 120 and 900 - 400 at 130. Negative
  // therefore means inside.
  EXPECT_DOUBLE_EQ(bar.distanceX(100), -400);
  EXPECT_DOUBLE_EQ(bar.distanceX(120), 0);
  EXPECT_DOUBLE_EQ(bar.distanceX(130), 500);
  EXPECT_DOUBLE_EQ(bar.distanceY(12), 2);   // near the top
  EXPECT_DOUBLE_EQ(bar.distanceY(57), 2);   // near the bottom (10 + 50 - 1)
}

// Figures from a damaged store or a bad answer must not hang a chart: each build ends.
TEST_F(BarChartTest, ValuesThatAreNotFiniteAreChartedAsZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // Built on a second thread, so that this one can stop waiting if a tick loop never ends.
  auto build = std::async(std::launch::async, [&] {
    auto label = [](double v) { return std::to_string(v); };
    MultiVBarChart bars(600, 300, collectionOf({sequenceOf({nan, inf, -inf, 3})}), "", "", {}, {}, false, false, 0,
                        0.4, label, label);
    MultiCurveChart curve(600, 300, collectionOf({sequenceOf({nan, 2, inf, 1})}), "", "", {}, {}, false, label, label);
    MultiCurveChart zeros(600, 300, collectionOf({sequenceOf({0, 0, 0})}), "", "", {}, {}, false, label, label);
    MultiVBarChart equal(600, 300, collectionOf({sequenceOf({4, 4, 4})}), "", "", {}, {}, false);
    return std::isfinite(bars.maxy) && std::isfinite(curve.maxy) && !zeros.yTicks.empty() && equal.maxy == 4;
  });
  // Returning from the test would not help, because the future of std::async waits in its
  // destructor for the thread to finish.
  if (build.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    std::fputs("charts of non-finite values did not finish\n", stderr);
    std::_Exit(1);  // a hang would otherwise hold the whole test program
  }
  EXPECT_TRUE(build.get());
}

}  // namespace
