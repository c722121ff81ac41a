/*
 * Drives movie clips and enterFrame listeners by moving the scheduler's clock forward by whole
 * frames, so no real time passes. A playing clip advances one frame per tick, wraps after its last
 * frame and runs the script of the frame it enters. Frames count from 1. Listeners may destroy
 * other objects during a tick and must outlast a replaced scheduler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/time/Scheduler.h"
#include "support/TestSupport.h"

namespace {

class MovieClipTest : public lexmoor::test::RuntimeFixture {
 protected:
  // Looks the scheduler up on each call, so it also drives one installed halfway through a test.
  void frames(int n) { rt::Scheduler::instance().advance(n * rt::Scheduler::kFrameMs); }
};

TEST_F(MovieClipTest, PlaysOneFramePerStageFrameAndLoops) {
  auto clip = std::make_shared<rt::MovieClip>();
  clip->setTotalFrames(3);
  clip->play();
  frames(1);
  EXPECT_EQ(clip->currentFrame(), 2);
  // Goes from frame 2 to 3, then wraps to 1.
  frames(2);
  EXPECT_EQ(clip->currentFrame(), 1);
  clip->stop();
  frames(5);
  EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(MovieClipTest, FrameScriptAtTheTenthFrameCanStopTheClip) {
  auto clip = std::make_shared<rt::MovieClip>();
  clip->setTotalFrames(20);
  int finished = 0;
  clip->addEventListener("finish", [&](rt::Event&) { ++finished; });
  clip->addFrameScript(10, [&] {
    clip->dispatchEvent("finish");
    clip->stop();
  });
  clip->play();
  // Nine ticks reach frame 10. A clip that ran on would be there again after 29, so 30 ticks would
  // expose a stop that failed.
  frames(30);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(clip->currentFrame(), 10);
}

TEST_F(MovieClipTest, AFailingFrameScriptDoesNotStopTheClip) {
  auto clip = std::make_shared<rt::MovieClip>();
  clip->setTotalFrames(5);
  clip->addFrameScript(2, [] { throw std::runtime_error("broken art"); });
  clip->play();
  // Frame 2 throws on the first tick, yet the next two ticks still reach 3 and 4.
  frames(3);
  EXPECT_EQ(clip->currentFrame(), 4);
}

TEST_F(MovieClipTest, LabelsGotoAndFrameChildren) {
  auto clip = std::make_shared<rt::MovieClip>();
  clip->setTotalFrames(4);
  clip->addFrameLabel("on", 3);
  auto onlyOnThree = clip->addChild(std::make_shared<rt::Sprite>());
  // Takes effect at once: the clip stands on frame 1, so the child is hidden without waiting for a
  // tick.
  clip->assignToFrame(onlyOnThree, 3);
  EXPECT_FALSE(onlyOnThree->visible());
  clip->gotoAndStop("on");
  EXPECT_EQ(clip->currentFrame(), 3);
  EXPECT_EQ(clip->currentLabel(), "on");
  EXPECT_TRUE(onlyOnThree->visible());
  clip->gotoAndStop(99);  // clamped to the last frame
  EXPECT_EQ(clip->currentFrame(), 4);
  EXPECT_FALSE(onlyOnThree->visible());
  clip->gotoAndPlay(1);
  frames(1);
  EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(MovieClipTest, EnterFrameRunsEachFrameAndSurvivesRemovalDuringTheTick) {
  auto a = std::make_shared<rt::Sprite>();
  auto b = std::make_shared<rt::Sprite>();
  int aTicks = 0, bTicks = 0;
  // Registered before b's listener and so called first, which lets the second tick destroy b
  // before its turn.
  rt::ListenerId aId = a->addEventListener("enterFrame", [&](rt::Event&) {
    if (++aTicks == 2) b.reset();  // destroys an object that is due later in the same frame
  });
  b->addEventListener("enterFrame", [&](rt::Event&) { ++bTicks; });
  frames(3);
  EXPECT_EQ(aTicks, 3);
  EXPECT_EQ(bTicks, 1);  // gone before its turn in the second frame
  a->removeEventListener(aId);
  frames(2);
  EXPECT_EQ(aTicks, 3);
}

TEST_F(MovieClipTest, EnterFrameKeepsWorkingAfterANewSchedulerIsInstalled) {
  auto a = std::make_shared<rt::Sprite>();
  int ticks = 0;
  a->addEventListener("enterFrame", [&](rt::Event&) { ++ticks; });
  // The listener was added under the old scheduler and must be called by the new one without being
  // registered again.
  rt::Scheduler::installVirtual();
  frames(2);
  EXPECT_EQ(ticks, 2);
}

}  // namespace
