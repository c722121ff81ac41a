/*
 * Checks sound playback against the scheduler's clock, which the cases move by hand. Playing a
 * sound gives a channel, whose position and completion event are compared with the time advanced,
 * along with the mixer's count of active channels. Times hold to within a frame, so completion is
 * looked for one frame before the expected end and one frame after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/time/Scheduler.h"
#include "support/TestSupport.h"

namespace {
constexpr double kFrame = rt::Scheduler::kFrameMs;

// Every case runs with the audio device (the dummy driver under ctest) and without one.
class SoundTest : public lexmoor::test::RuntimeFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    // The parameter is the silent flag, so true is the run without the device.
    rt::SoundMixer::instance().setSilent(GetParam());
    rt::SoundLibrary::add("test/beep", rt::SoundRecipe::tone(440, 400));
    // A device is demanded only under the dummy driver; elsewhere the machine may have none.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (!GetParam() && driver && std::string(driver) == "dummy") {
      ASSERT_TRUE(rt::SoundMixer::instance().hasDevice());
    }
  }
  void TearDown() override {
    // The mixer is shared by all cases, so the flag would otherwise carry over to the next one.
    rt::SoundMixer::instance().setSilent(false);
    RuntimeFixture::TearDown();
  }
  // The listener keeps a reference to count, which therefore has to live until the channel is
  // done.
  static void countCompletions(rt::SoundChannel& channel, int& count) {
    channel.addEventListener(rt::SoundChannel::SOUND_COMPLETE, [&count](rt::Event&) { ++count; });
  }
  void advance(double ms) { rt::Scheduler::instance().advance(ms); }
};

TEST_P(SoundTest, CompletesWhenTheSoundHasPlayedThrough) {
  rt::Sound sound("test/beep");
  auto channel = sound.play();
  int completed = 0;
  countCompletions(*channel, completed);
  advance(250);
  EXPECT_NEAR(channel->position(), 250, kFrame);
  EXPECT_TRUE(channel->playing());
  // Brings the clock to 400 - kFrame, one frame short of the end; the two frames after that pass
  // it by one.
  advance(400 - 250 - kFrame);
  EXPECT_EQ(completed, 0);
  advance(2 * kFrame);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(channel->position(), 400);
  EXPECT_EQ(rt::SoundMixer::instance().activeChannels(), 0u);
}

TEST_P(SoundTest, StartPositionAndLoopsSetTheLength) {
  rt::Sound sound("test/beep");
  auto channel = sound.play(100, 2);  // three times 300 ms
  int completed = 0;
  countCompletions(*channel, completed);
  advance(350);
  // The first pass ended at 300 ms, so the second is 50 ms in: 100 + 50 = 150.
  EXPECT_NEAR(channel->position(), 150, kFrame);
  advance(900 - 350 - kFrame);
  EXPECT_EQ(completed, 0);
  advance(2 * kFrame);
  EXPECT_EQ(completed, 1);
}

TEST_P(SoundTest, ReplayAfterStopNeverOverlaps) {
  rt::Sound sound("test/beep");
  auto first = sound.play();
  int firstDone = 0, secondDone = 0;
  countCompletions(*first, firstDone);
  advance(100);
  first->stop();
  double held = first->position();
  auto second = sound.play();
  countCompletions(*second, secondDone);
  EXPECT_EQ(rt::SoundMixer::instance().activeChannels(), 1u);
  EXPECT_LE(rt::SoundMixer::instance().soundingDeviceChannels(), 1);
  // Long past the 400 ms of either play, so a stopped channel that still completed would show up
  // here.
  advance(1000);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(secondDone, 1);
  EXPECT_EQ(first->position(), held);
  EXPECT_NEAR(held, 100, kFrame);
}

TEST_P(SoundTest, NameWithoutARecipeCompletesAtOnce) {
  rt::Sound sound("sound/none-such.mp3");
  EXPECT_FALSE(sound.hasRecipe());
  auto channel = sound.play(0, 100);
  int completed = 0;
  countCompletions(*channel, completed);
  EXPECT_EQ(completed, 0);  // not inside play(): the caller has no listener yet
  // A single step is enough even with 100 loops asked for, as there is no length to repeat.
  rt::Scheduler::instance().step();
  EXPECT_EQ(completed, 1);
}

TEST_P(SoundTest, DroppedChannelsPlayOnAndVolumeFollows) {
  int completed = 0;
  {
    // The Sound is gone after this statement and the local handle after the block, yet the
    // completion still has to arrive.
    auto channel = rt::Sound("test/beep").play(0, 0, rt::SoundTransform{0.5});
    countCompletions(*channel, completed);
    channel->setSoundTransform(rt::SoundTransform{0.2});
    EXPECT_EQ(channel->soundTransform().volume, 0.2);
  }
  advance(500);
  EXPECT_EQ(completed, 1);
}

TEST_P(SoundTest, GameSoundsHaveRecipes) {
  for (const char* name : {"sound/whoosh.mp3", "sound/Clicking_01.mp3", "sound/GentleClick.mp3",
                           "sound/button_click.mp3", "sound/Buttonclicklevel.mp3", "sound/MenuFadee.mp3",
                           "sound/blub.mp3", "music/song1.mp3", "music/song2.mp3"}) {
    rt::Sound sound(name);
    EXPECT_GT(sound.length(), 0) << name;
  }
  EXPECT_GT(rt::Sound("music/song1.mp3").length(), 20000);
}

INSTANTIATE_TEST_SUITE_P(Device, SoundTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Silent" : "Mixer"; });

}  // namespace
