/*
 * Drives a StopWatchWrapper through the scheduler, so time passes only as far as a test advances
 * it. The checks read the shown text and time(), which carries tenths as well, across start,
 * pause, continue and a switched-off display. The timer setting and the finished flag are globals,
 * so the fixture sets them before and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/tools/StopWatchWrapper.h"
#include "runtime/time/Scheduler.h"
#include "support/TestSupport.h"

namespace lexmoor::test {
namespace {

class StopWatchTest : public RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    Settings::timer = true;
    Lexmoor::finishedGame = false;
  }
  void TearDown() override {
    Settings::timer = true;
    Lexmoor::finishedGame = false;
    RuntimeFixture::TearDown();
  }
  void advance(double ms) { rt::Scheduler::instance().advance(ms); }
  StopWatchWrapper watch;
};

// Fractions are cut, not rounded: 59.9 shows 59 seconds. The huge value shows the cap, since
// 16666666 * 60 + 40 is 1,000,000,000 seconds.
TEST(StopWatchFormat, MinutesAndSecondsWithoutLimit) {
  const struct {
    double seconds;
    const char* shown;
  } cases[] = {{0, "00:00"}, {59.9, "00:59"}, {60, "01:00"}, {83.4, "01:23"}, {3600, "60:00"}, {6000, "100:00"},
                 // what no puzzle reaches shows as the nearest time the watch can show
                 {1e300, "16666666:40"}, {-5, "00:00"}, {std::nan(""), "00:00"}};
  for (const auto& c : cases) EXPECT_EQ(StopWatchWrapper::formatTime(c.seconds), c.shown) << c.seconds;
}

TEST_F(StopWatchTest, TenthsRunBesideTheSeconds) {
  watch.startTimer(0, 83.4);
  EXPECT_EQ(watch.shownText(), "01:23");
  advance(100);
  EXPECT_DOUBLE_EQ(watch.time(), 83.5);
  // The 0.4 given at the start stays with the seconds while the tenths count from zero, so nine
  // tenths give 83.4 + 0.9 = 84.3.
  advance(800);
  EXPECT_NEAR(watch.time(), 84.3, 1e-9);
  advance(100);
  EXPECT_NEAR(watch.time(), 84.4, 1e-9) << "the tenths wrap as the second is counted";
}

TEST_F(StopWatchTest, APauseKeepsTheTimeAndTheNextSecondComesAFullPeriodLater) {
  watch.startTimer();
  advance(12'750);
  watch.stopTimer2();
  const double paused = watch.time();
  EXPECT_NEAR(paused, 12.7, 1e-9);
  advance(5000);
  EXPECT_DOUBLE_EQ(watch.time(), paused);
  watch.continueTimer();
  // Nine steps take the tenths from 7 past ten to 6 without adding a second, so time() reads 12.6,
  // for a moment less than at the pause.
  advance(950);
  EXPECT_NEAR(watch.time(), 12 + 0.7 + 0.9 - 1, 1e-9) << "tenths went on, no second yet";
  advance(60);
  EXPECT_NEAR(watch.time(), 13.7, 1e-9) << "one whole second after continuing";
}

TEST_F(StopWatchTest, ContinueRefusesWhenFinishedOrHeldBack) {
  watch.startTimer();
  watch.stopTimer2();
  Lexmoor::finishedGame = true;
  watch.continueTimer();
  EXPECT_FALSE(watch.running());
  Lexmoor::finishedGame = false;
  bool overlay = true;
  watch.setHoldBack([&] { return overlay; });
  watch.continueTimer();
  EXPECT_FALSE(watch.running()) << "no time runs under the start overlay";
  overlay = false;
  // The same callback is asked again here, so lifting the overlay is enough and no new setHoldBack
  // is needed.
  watch.continueTimer();
  EXPECT_TRUE(watch.running());
}

TEST_F(StopWatchTest, DashesWhileSwitchedOffButTheCountRuns) {
  watch.startTimer();
  Settings::timer = false;
  advance(1000);
  EXPECT_EQ(watch.shownText(), "- - -");
  EXPECT_NEAR(watch.time(), 1.0, 1e-9);
}

}  // namespace
}  // namespace lexmoor::test
