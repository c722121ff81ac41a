/*
 * Checks the chart blocks of the statistics page: first the axis labels, which are plain functions
 * of a number, then the block itself, which needs the runtime. A block is built for a kind of
 * chart and a height, and each refresh gives it new figures and a title and puts a new chart in
 * place of the old one.
 */
#include <gtest/gtest.h>

#include <limits>

#include "games/lexmoor/statistics/StasiDiaElement.h"
#include "support/TestSupport.h"

namespace {
using lexmoor::StasiDiaElement;

TEST(ChartBlock, YLabelsShowThousandsAndMillions) {
  // The short forms begin strictly above the limit: 1000 and 1000000 keep their digits, while
  // 1000.006 is already "1k". Thousands are rounded to two decimals, so 54321 reads 54.32k.
  const std::pair<double, const char*> cases[] = {
      {1000, "1000"},       {1000.006, "1k"}, {1234, "1.23k"},     {54321, "54.32k"},
      {1000000, "1000000"}, {2500000, "2.5M"}, {1234567, "1.23457M"}, {15, "15"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(StasiDiaElement::yLabel(value), text) << value;
}

TEST(ChartBlock, XLabelsCountPeriodsBackFromNow) {
  // The label is the number of periods minus the value: with five periods, 1 gives 4, and the
  // newest, 5, gives 0.
  const std::pair<double, const char*> cases[] = {{1, "4"}, {2, "3"}, {4, "1"}, {5, "0"}, {1.5, "3.5"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(StasiDiaElement::xLabel(value, 5), text) << value;
}

class ChartBlockTest : public lexmoor::test::RuntimeFixture {};

TEST_F(ChartBlockTest, ASecondRefreshReplacesTheChartAndKeepsTheHeight) {
  StasiDiaElement block(1.5, 1, 200);
  block.refreshContent(std::vector<double>(10, 0), "Words weekly");
  const auto first = block.chart();
  ASSERT_NE(first, nullptr);
  const double height = block.blockHeight();
  // The height is made of the title, a gap of 25 and the chart's 200, and does not depend on the
  // figures. Blocks stacked below therefore stay in place after a refresh.
  EXPECT_DOUBLE_EQ(height, block.titleBlock()->blockHeight() + 25 + 200);
  block.refreshContent({3, 1, 4, 1, 5, 9, 2, 6, 5, 3}, "Words weekly");
  EXPECT_NE(block.chart(), first);
  // The old chart has to leave the block, or charts would pile up on top of each other.
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_DOUBLE_EQ(block.blockHeight(), height);
  EXPECT_GT(block.chart()->y(), block.titleBlock()->y());
}

TEST_F(ChartBlockTest, ACurveOfRecentTimesAndFiguresThatAreNotNumbers) {
  StasiDiaElement curve(1.5, 0, 200);
  curve.refreshContent({42.3, 55.1, 38.2}, "Recent times");
  ASSERT_NE(curve.chart(), nullptr);
  EXPECT_EQ(curve.chart()->points.size(), 3u);
  StasiDiaElement bars(1.5, 1, 200);
  // A value that is not a number keeps its place as a point, so the periods after it do not move
  // along the axis.
  bars.refreshContent({std::numeric_limits<double>::quiet_NaN(), 4}, "Words daily");
  EXPECT_EQ(bars.chart()->points.size(), 2u);
}

}  // namespace
