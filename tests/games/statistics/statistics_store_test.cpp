/*
 * Checks what the statistics keep on disk and how they count weeks. For each difficulty there are
 * stores for started puzzles, words, solving times and graph data; the graph data holds recent
 * times, two weekly series and the week each series was last counted in. A new count first moves
 * its series on by the weeks that have passed and then adds to the last entry. Damaged contents
 * are replaced by the default on reading. The clock is set by hand, because results depend on the
 * date and in one class on the time zone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "games/lexmoor/statistics/Statistics.h"
#include "runtime/store/SharedObject.h"
#include "runtime/time/Clock.h"
#include "support/TestSupport.h"

namespace lexmoor::test {
namespace {
using nlohmann::json;

json stored(const std::string& name) {
  auto so = rt::SharedObject::getLocal(name);
  return so->state();
}

void store(const std::string& name, const json& state) {
  auto so = rt::SharedObject::getLocal(name);
  so->setState(state);
}

class StatisticsStoreTest : public RuntimeFixture {};

// Week 1 starts on the Monday on or before 31 December of the year before. For 2024 that is 25
// December 2023; 30 December 2024 is 371 days later, 53 full weeks, and so falls in week 54.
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

// Daylight saving in a zone of its own: the week starts at the midnight of the last 31 December,
// a winter midnight, so in summer it turns at one in the morning.
class StatisticsInSummerTime : public StatisticsStoreTest {
 protected:
  // The zone belongs to the whole process, so the old value is copied before it is overwritten,
  // and tzset makes the C library take up the new one. Only then is the clock told to follow it.
  void SetUp() override {
    StatisticsStoreTest::SetUp();
    if (const char* tz = std::getenv("TZ")) oldZone_ = tz;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);  // Central Europe, without needing tzdata
    tzset();
    clock->followProcessZone(true);
  }
  // Undoes SetUp in reverse. A variable that was not set before is removed, not set to an empty
  // text, which would be a different state.
  void TearDown() override {
    clock->followProcessZone(false);
    if (oldZone_) setenv("TZ", oldZone_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
    StatisticsStoreTest::TearDown();
  }

 private:
  // Empty when TZ was not set before the test.
  std::optional<std::string> oldZone_;
};

TEST_F(StatisticsInSummerTime, TheWeekTurnsAnHourAfterMidnightInSummer) {
  const struct {
    const char* what;
    int month, day, hour, minute, week;
  } cases[] = {
      {"winter Sunday before midnight", 1, 4, 23, 59, 1},
      {"winter Monday just after midnight", 1, 5, 0, 1, 2},
      {"summer Sunday evening", 5, 31, 23, 30, 22},
      {"summer Monday half past midnight", 6, 1, 0, 30, 22},
      {"summer Monday half past one", 6, 1, 1, 30, 23},
  };
  for (const auto& c : cases) {
    clock->setWallMs(rt::wallMsOfLocal(2026, c.month, c.day, c.hour) + c.minute * 60'000);
    EXPECT_EQ(Statistics::getWeekNo(), c.week) << c.what;
  }
}

TEST_F(StatisticsStoreTest, AStoredWeekThatIsNoWeekReadsAsTheDefault) {
  clock->setLocalDate(2026, 3, 4);
  const int w = Statistics::getWeekNo();
  const auto serial = Statistics::weekSerial();
  // Numbers too large or too small, zero, a fraction, a text and null, each put into both week
  // fields in turn.
  const json weeks[] = {3e9, -3e9, 0, 2e6, 9.5, "9", nullptr};
  for (const auto& bad : weeks)
    for (std::size_t field : {3u, 4u}) {
      json g = json::array({json::array({42.3}), json::array({1, 2, 3}), json::array({4, 5, 6}), w, w});
      g[field] = bad;
      store("graphdata42", g);
      Statistics::addOneWord("2");
      const json now = stored("graphdata42");
      // One bad week discards the whole record: even the valid time 42.3 is gone, and the words
      // start again with ten entries, the last of them the new 1.
      EXPECT_EQ(now[0], json::array()) << bad << " in " << field;
      EXPECT_EQ(now[1].size(), 10u) << bad << " in " << field;
      EXPECT_EQ(now[1].back(), 1) << bad << " in " << field;
      EXPECT_EQ(now[3], serial);
      EXPECT_EQ(now[4], serial);
    }
}

TEST_F(StatisticsStoreTest, AWeekGapAppendsZerosAndKeepsTwelveWeeksAtMost) {
  const struct {
    int gap;
    std::size_t size;
    int zerosBeforeOne;
  } cases[] = {{0, 10, 0}, {3, 12, 2}, {20, 12, 10}};
  // A gap of 3 turns 10 entries into 13, which are cut to the latest 12, ending in 0, 0, 1. A gap
  // of 20 leaves none of the old counts near the end.
  for (const auto& c : cases) {
    json series = json::array({5, 0, 0, 0, 0, 0, 0, 0, 0, 7});
    json week = 3000;
    Statistics::countInWeek(series, week, 3000 + c.gap);
    EXPECT_EQ(series.size(), c.size) << c.gap;
    if (c.gap == 0) {
      // Within the same week the last entry just goes up, from 7 to 8.
      EXPECT_EQ(series.back(), 8);
      continue;
    }
    EXPECT_EQ(series.back(), 1);
    EXPECT_EQ(week, 3000 + c.gap);
    for (int i = 0; i < c.zerosBeforeOne; ++i) EXPECT_EQ(series[series.size() - 2 - i], 0) << c.gap;
  }
}

TEST_F(StatisticsStoreTest, APuzzleSolvedWithoutHintsFillsEveryStore) {
  clock->setLocalDate(2026, 3, 4);
  const auto w = Statistics::weekSerial();
  Statistics::addOnePuzzle("1");
  for (int i = 0; i < 15; ++i) Statistics::addOneWord("1");
  Statistics::addStatistics(42.3, false, "1");
  EXPECT_EQ(stored("mystasiStarted31"), json::array({1}));
  EXPECT_EQ(stored("mystasiWords31"), json::array({15}));
  // The places are sum of times, best time and number of finishes, each first without and then
  // with hints; -1 marks a time that does not exist yet.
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
  // Only the latest five times are kept, so 10 drops out, and the 5 solved with a hint does not
  // enter the list.
  EXPECT_EQ(stored("graphdata40")[0], json::array({20.0, 30.0, 40.0, 50.0, 60.0}));
  // The sum still holds all six times, 210, and the best is still 10: dropping a time from the
  // recent list does not touch the totals.
  EXPECT_EQ(stored("mystasi30"), json::array({210.0, 5.0, 10.0, 5.0, 6, 1}));
}

// December to January is two weeks, not fifty: the series keeps its history over the new year.
TEST_F(StatisticsStoreTest, WeeklySeriesRunOnAcrossTheNewYear) {
  clock->setLocalDate(2026, 12, 22);
  Statistics::addOneWord("0");
  Statistics::addOneWord("0");
  clock->setLocalDate(2027, 1, 6);
  Statistics::addOneWord("0");
  // By week of the year this would be a step from 52 back to 2. The running serial makes it two
  // weeks, so the 2 is followed by an empty week and then the 1.
  const json g = stored("graphdata40");
  ASSERT_EQ(g[1].size(), 12u);
  EXPECT_EQ(g[1][9], 2);
  EXPECT_EQ(g[1][10], 0);
  EXPECT_EQ(g[1][11], 1);
  // A week of the year as an earlier version stored it still counts as this year's week.
  clock->setLocalDate(2027, 3, 4);
  store("graphdata41", json::array({json::array(), json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 4}),
                                    json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Statistics::getWeekNo(),
                                    Statistics::getWeekNo()}));
  Statistics::addOneWord("1");
  // The stored week number was taken as the current week, so 4 became 5 without a shift; on
  // writing it is replaced by the serial.
  EXPECT_EQ(stored("graphdata41")[1].back(), 5);
  EXPECT_EQ(stored("graphdata41")[4], Statistics::weekSerial());
}

TEST_F(StatisticsStoreTest, PayloadsOfTheWrongLengthReadAsTheDefault) {
  // Six recent times where five are allowed, and below it a series of 13 where twelve are. Ten
  // entries after loading show that the default took over, as neither stored series has that
  // length.
  const json tooMany = json::array({json::array({1, 2, 3, 4, 5, 6}), json::array({1}), json::array({1}), 3, 3});
  const json longSeries = json::array({json::array(), std::vector<int>(13, 1), json::array({1}), 3, 3});
  for (const json& bad : {tooMany, longSeries}) {
    store("graphdata42", bad);
    Statistics::loadShared("2");
    EXPECT_EQ(Statistics::graphData[1].size(), 10u) << bad;
  }
}

TEST_F(StatisticsStoreTest, ADamagedStoreReadsAsTheDefault) {
  store("mystasiWords32", "lots");
  Statistics::addOneWord("2");
  // The text is dropped and counting starts from 0, so the first word gives 1.
  EXPECT_EQ(stored("mystasiWords32"), json::array({1}));
}

}  // namespace
}  // namespace lexmoor::test
