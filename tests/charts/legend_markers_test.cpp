/*
 * Builds small charts with a legend and checks how entries wrap into rows, how clicks switch
 * curves off, and when a chart dot may open its link. Input is sent from code: entries are clicked
 * through click(), dots get a dispatched MouseEvent, and a recorded browser collects the launches.
 * Fades move on only when a test advances the scheduler.
 */
#include <gtest/gtest.h>

#include "charts/ChartFixture.h"
#include "charts/curveChart/MultiCurveChart.h"
#include "charts/util/CommonChartSelectObject.h"
#include "doubles/RecordedBrowser.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/time/Scheduler.h"

namespace {
using namespace lexmoor;
using lexmoor::test::collectionOf;
using lexmoor::test::sequenceOf;

class LegendTest : public lexmoor::test::RuntimeFixture {};

// The 80 letters in the middle cannot share 300 px with a neighbour, so "a" and "b" land on rows
// of their own: three rows, the middle one with a single child.
TEST_F(LegendTest, AnEntryWiderThanTheLegendSitsAloneOnItsRow) {
  auto chart = std::make_shared<MultiCurveChart>(
      300, 300,
      collectionOf({sequenceOf({1, 2}, 0, "a"), sequenceOf({1, 2}, 0, std::string(80, 'W')), sequenceOf({1, 2}, 0, "b")}),
      "", "", ChartFormatter{}, ChartFormatter{}, true);
  const auto& legend = *chart->legend;
  ASSERT_EQ(legend.rows().size(), 3u);
  EXPECT_EQ(legend.rows()[1]->numChildren(), 1);
  EXPECT_GT(legend.legendHeight(), 2 * 23);
}

TEST_F(LegendTest, ClicksSwitchSequencesAndCountWhatIsActive) {
  auto chart = std::make_shared<MultiCurveChart>(
      600, 300, collectionOf({sequenceOf({1, 2}, 0, "a"), sequenceOf({2, 3}, 0, "b")}), "", "", ChartFormatter{},
      ChartFormatter{}, true);
  auto& legend = *chart->legend;
  EXPECT_FALSE(legend.areAllInActiveBut1());
  legend.entries()[0]->click();
  EXPECT_FALSE(legend.isActive(0));
  EXPECT_TRUE(legend.areAllInActiveBut1());
  EXPECT_TRUE(chart->pointsPerSequence[0].empty());  // rebuilt without it
  legend.entries()[1]->click();                       // the last one: faded, not rebuilt
  EXPECT_TRUE(legend.areAllInActive());
  EXPECT_EQ(chart->pointsPerSequence[1].size(), 2u);
  // The last curve keeps its two points and only fades, so its alpha is read after the fade has
  // had 400 ms to end.
  rt::Scheduler::instance().advance(400);
  EXPECT_DOUBLE_EQ(chart->lines->getChildAt(1)->alpha(), 0);
}

TEST_F(LegendTest, ADotOpensItsLinkOnlyWithATargetAndWhileHighlighted) {
  lexmoor::test::RecordedBrowser browser;
  auto s = sequenceOf({1});
  auto dot = std::make_shared<CommonChartSelectObject>(0, s, 5);
  auto point = std::make_shared<DataPoint>(std::initializer_list<double>{1, 1});
  point->additionalInfo()["url"] = "https://example.org/a";
  dot->setDataPoint(point);
  rt::MouseEvent click(rt::MouseEvent::CLICK, 0, 0, false);
  dot->dispatchEvent(click);
  EXPECT_TRUE(browser.launched.empty());  // no target
  point->additionalInfo()["target"] = "_blank";
  // The target stays set from here on, so only the lost highlight can hold the next click back.
  dot->select();
  dot->deSelect();
  dot->dispatchEvent(click);
  EXPECT_TRUE(browser.launched.empty());  // deselected: no longer highlighted
  dot->select();
  dot->dispatchEvent(click);
  EXPECT_EQ(browser.launched.size(), 1u);
}

}  // namespace
