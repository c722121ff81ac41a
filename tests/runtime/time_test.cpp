/*
 * Checks timers, easing curves and tweens without real waiting: Scheduler::advance() moves the
 * test clock by the given milliseconds and runs what falls due. Listeners and setters record calls
 * and values, which are compared after the advance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/time/Scheduler.h"
#include "runtime/time/Timer.h"
#include "runtime/time/Tween.h"
#include "support/TestSupport.h"

namespace {
using lexmoor::test::RuntimeFixture;

class TimeTest : public RuntimeFixture {};

TEST_F(TimeTest, RepeatingTimerFiresCountThenCompletes) {
  rt::Timer timer(100, 3);
  std::vector<double> firedAt;
  int completed = 0;
  timer.addEventListener(rt::Timer::TIMER, [&](rt::Event&) { firedAt.push_back(clock->monotonicMs()); });
  timer.addEventListener(rt::Timer::TIMER_COMPLETE, [&](rt::Event&) { ++completed; });
  timer.start();
  rt::Scheduler::instance().advance(1000);
  ASSERT_EQ(firedAt.size(), 3u);
  // A timer fires on a scheduler frame, so a firing may be up to one frame off its nominal time.
  EXPECT_NEAR(firedAt[0], 100, rt::Scheduler::kFrameMs);
  EXPECT_NEAR(firedAt[2], 300, rt::Scheduler::kFrameMs);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(timer.running());
}

TEST_F(TimeTest, RestartAfterStopWaitsAFullPeriod) {
  rt::Timer timer(1000);
  int fired = 0;
  timer.addEventListener(rt::Timer::TIMER, [&](rt::Event&) { ++fired; });
  timer.start();
  rt::Scheduler::instance().advance(900);
  timer.stop();
  timer.start();
  // 900 ms before the stop and 900 after it add up to more than the period, yet nothing fires:
  // start() counts from zero again, and the extra 200 ms then reach 1100.
  rt::Scheduler::instance().advance(900);
  EXPECT_EQ(fired, 0);
  rt::Scheduler::instance().advance(200);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimeTest, TimerDestroyedByItsOwnListenerIsSafe) {
  auto timer = std::make_unique<rt::Timer>(50);
  auto other = std::make_unique<rt::Timer>(50);
  int otherFired = 0;
  // Both timers fall due at 50 ms, so this listener destroys its own timer and one still waiting
  // in the same round, which must not fire any more.
  timer->addEventListener(rt::Timer::TIMER, [&](rt::Event&) {
    timer.reset();
    other.reset();
  });
  other->addEventListener(rt::Timer::TIMER, [&](rt::Event&) { ++otherFired; });
  timer->start();
  other->start();
  rt::Scheduler::instance().advance(200);
  EXPECT_EQ(otherFired, 0);
}

struct EaseCase {
  rt::Easing easing;
  double t;
  double expected;
};

// Regular curves are quadratic and Strong ones quintic: at 0.5 the In forms give 0.5 squared,
// 0.25, and 0.5 to the fifth, 0.03125. InOut at 0.25 is half the In value at 0.5, so 0.125 and
// 0.015625.
TEST(Easing, ValuesAtPoints) {
  const EaseCase cases[] = {
      {rt::Easing::None, 0.25, 0.25},        {rt::Easing::RegularIn, 0.5, 0.25},
      {rt::Easing::RegularOut, 0.5, 0.75},   {rt::Easing::RegularInOut, 0.25, 0.125},
      {rt::Easing::RegularInOut, 0.75, 0.875}, {rt::Easing::StrongIn, 0.5, 0.03125},
      {rt::Easing::StrongOut, 0.5, 0.96875}, {rt::Easing::StrongInOut, 0.5, 0.5},
      {rt::Easing::StrongInOut, 0.25, 0.015625},
  };
  for (const auto& c : cases) EXPECT_NEAR(rt::ease(c.easing, c.t, 0, 1, 1), c.expected, 1e-9) << c.t;
}

TEST_F(TimeTest, TweenRunsToItsEndAndFinishesOnce) {
  double value = -1;
  int finished = 0;
  int owner = 0;
  auto tween = rt::Tween::start(&owner, "alpha", [&](double v) { value = v; }, rt::Easing::None, 0, 1, 0.5);
  tween->addEventListener(rt::Tween::MOTION_FINISH, [&](rt::Event&) { ++finished; });
  // start() hands the setter the first value at once, before time moves.
  EXPECT_EQ(value, 0);
  rt::Scheduler::instance().advance(250);
  EXPECT_NEAR(value, 0.5, 0.05);
  tween.reset();  // the scheduler keeps it running
  rt::Scheduler::instance().advance(400);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(finished, 1);
}

TEST_F(TimeTest, NewTweenOnTheSameSlotStopsTheRunningOne) {
  int owner = 0, otherOwner = 0;
  double a = 0, b = 0, c = 0;
  int firstFinished = 0;
  auto first = rt::Tween::start(&owner, "alpha", [&](double v) { a = v; }, rt::Easing::None, 0, 1, 1);
  first->addEventListener(rt::Tween::MOTION_FINISH, [&](rt::Event&) { ++firstFinished; });
  auto other = rt::Tween::start(&otherOwner, "alpha", [&](double v) { c = v; }, rt::Easing::None, 0, 1, 1);
  rt::Scheduler::instance().advance(300);
  // A slot is the owner's address plus the name. Taking it over leaves a at its last value and
  // sends no finish event for the first tween.
  auto second = rt::Tween::start(&owner, "alpha", [&](double v) { b = v; }, rt::Easing::None, 1, 0, 1);
  double frozen = a;
  rt::Scheduler::instance().advance(1200);
  EXPECT_FALSE(first->isPlaying());
  EXPECT_EQ(a, frozen);
  EXPECT_EQ(firstFinished, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 1);  // another object's slot is untouched
}

}  // namespace
