#include <gtest/gtest.h>

#include "games/lexmoor/statistics/Statistics.h"
#include "runtime/store/SharedObject.h"
#include "runtime/time/Clock.h"
#include "support/TestSupport.h"

namespace lexmoor::test {
namespace {
using nlohmann::json;

json stored(const std::string& name) {
  auto so = rt::SharedObject::getLocal(name);
  return so->data.contains("state") ? so->data["state"] : json();
}

class StatisticsStoreTest : public RuntimeFixture {};

TEST_F(StatisticsStoreTest, WeekNumbersStartOnTheMondayBeforeTheLastDecember) {
  const struct {
    int year, month, day, week;
  } cases[] = {
      {2025, 1, 1, 1},    // a Wednesday
      {2025, 1, 6, 2},    // the Monday after
      {2024, 1, 1, 2},    // a Monday: 25 to 31 December is week 1
      {2024, 12, 30, 54}, // the last Monday of a year that began on a Monday
      {2025, 12, 31, 53}, // a Wednesday
      {2026, 1, 1, 1},
  };
  for (const auto& c : cases) {
    clock->setLocalDate(c.year, c.month, c.day);
    EXPECT_EQ(Statistics::getWeekNo(), c.week) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST_F(StatisticsStoreTest, AWeekGapAppendsZerosAndKeepsTwelveWeeksAtMost) {
  const struct {
    int gap;
    std::size_t size;
    int zerosBeforeOne;
  } cases[] = {{0, 10, 0}, {3, 12, 2}, {20, 12, 10}};
  for (const auto& c : cases) {
    json series = json::array({5, 0, 0, 0, 0, 0, 0, 0, 0, 7});
    json week = 10;
    Statistics::countInWeek(series, week, 10 + c.gap);
    EXPECT_EQ(series.size(), c.size) << c.gap;
    if (c.gap == 0) {
      EXPECT_EQ(series.back(), 8);
      continue;
    }
    EXPECT_EQ(series.back(), 1);
    EXPECT_EQ(week, 10 + c.gap);
    for (int i = 0; i < c.zerosBeforeOne; ++i) EXPECT_EQ(series[series.size() - 2 - i], 0) << c.gap;
  }
}

TEST_F(StatisticsStoreTest, APuzzleSolvedWithoutHintsFillsEveryStore) {
  clock->setLocalDate(2026, 3, 4);
  const int w = Statistics::getWeekNo();
  Statistics::addOnePuzzle("1");
  for (int i = 0; i < 15; ++i) Statistics::addOneWord("1");
  Statistics::addStatistics(42.3, false, "1");
  EXPECT_EQ(stored("mystasiStarted31"), json::array({1}));
  EXPECT_EQ(stored("mystasiWords31"), json::array({15}));
  EXPECT_EQ(stored("mystasi31"), json::array({42.3, -1, 42.3, -1, 1, 0}));
  const json g = stored("graphdata41");
  EXPECT_EQ(g[0], json::array({42.3}));
  EXPECT_EQ(g[1].back(), 15);
  EXPECT_EQ(g[2].back(), 1);
  EXPECT_EQ(g[3], w);
  EXPECT_EQ(g[4], w);
  EXPECT_TRUE(stored("mystasiStarted30").is_null()) << "other difficulties are untouched";
}

TEST_F(StatisticsStoreTest, HintsAndTheSixthFinishTakeTheirOwnPlaces) {
  for (double t : {10.0, 20.0, 30.0, 40.0, 50.0, 60.0}) Statistics::addStatistics(t, false, "0");
  Statistics::addStatistics(5, true, "0");
  EXPECT_EQ(stored("graphdata40")[0], json::array({20.0, 30.0, 40.0, 50.0, 60.0}));
  EXPECT_EQ(stored("mystasi30"), json::array({210.0, 5.0, 10.0, 5.0, 6, 1}));
}

TEST_F(StatisticsStoreTest, ADamagedStoreReadsAsTheDefault) {
  auto so = rt::SharedObject::getLocal("mystasiWords32");
  so->data["state"] = "lots";
  so->flush();
  Statistics::addOneWord("2");
  EXPECT_EQ(stored("mystasiWords32"), json::array({1}));
}

}  // namespace
}  // namespace lexmoor::test
