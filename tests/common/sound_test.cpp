/*
 * Checks sound effects and the music player against the fixture's clock: a test starts a sound,
 * moves time with advance() and reads back channel, position and volume. Effects come from two
 * tones registered under test names, while the player runs its own two songs, whose lengths are
 * read from the sound library. Volumes are set through AudioDialog statics and channels are
 * counted on the one mixer instance, so both reach beyond the object under test.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "common/ui/diverse/MP3Player.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundLibrary.h"

namespace lexmoor::test {
namespace {

class SoundObjectTest : public UiFixture {
 protected:
  // The tones last 400 ms and 3000 ms; the times in the tests below are chosen around these
  // lengths.
  void SetUp() override {
    UiFixture::SetUp();
    rt::SoundLibrary::add("test/effect", rt::SoundRecipe::tone(440, 400));
    rt::SoundLibrary::add("test/long", rt::SoundRecipe::tone(440, 3000));
  }
};

TEST_F(SoundObjectTest, APlayBeforeTheEndRestartsInsteadOfOverlapping) {
  SoundObject effect("test/effect");
  int finished = 0;
  effect.addEventListener(SoundObject::SOUND_FINISHED, [&](rt::Event&) { ++finished; });
  effect.playSound();
  // Kept because channel() returns another one after the next playSound().
  auto first = effect.channel();
  advance(200);
  effect.playSound();
  EXPECT_FALSE(first->playing());
  EXPECT_EQ(rt::SoundMixer::instance().activeChannels(), 1u);
  advance(300);  // the first play would have ended here
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(effect.isPlaying());
  // The second play began at 200 ms and ends at 600; the clock goes from 500 to 650 here.
  advance(150);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(effect.isPlaying());
}

TEST_F(SoundObjectTest, AnUndefinedEffectFinishesAtOnceEveryTime) {
  SoundObject effect("undefined");
  int finished = 0;
  effect.addEventListener(SoundObject::SOUND_FINISHED, [&](rt::Event&) { ++finished; });
  // No advance() follows, so both finishes must come from inside playSound() itself.
  effect.playSound();
  effect.playSound();
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(effect.channel(), nullptr);
  effect.stopSound();  // nothing to stop, nothing breaks
}

TEST_F(SoundObjectTest, ANewEffectsVolumeReachesTheNextPlayOnly) {
  SoundObject effect("test/effect");
  effect.playSound();
  auto sounding = effect.channel();
  AudioDialog::setSoundVolume(0.2, false);
  // 0.6 was in force when this play began, and the running channel keeps it.
  EXPECT_DOUBLE_EQ(sounding->soundTransform().volume, 0.6);
  effect.playSound();
  EXPECT_DOUBLE_EQ(effect.channel()->soundTransform().volume, 0.2);
}

TEST_F(SoundObjectTest, StopEndsThePlayWithoutFinishing) {
  SoundObject effect("test/effect");
  int finished = 0;
  effect.addEventListener(SoundObject::SOUND_FINISHED, [&](rt::Event&) { ++finished; });
  effect.playSound();
  effect.stopSound();
  // Past the 400 ms the tone would have lasted, so a late finish would be counted.
  advance(500);
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(effect.channel()->playing());
}

TEST_F(SoundObjectTest, PauseFadesOutAndResumeGoesOnFromTheHeldPosition) {
  SoundObject effect("test/long");
  effect.playSound();
  advance(100);
  effect.pauseIt(30);
  advance(600);  // 0.6 down to silence in twelve steps of 30 ms, then the channel stops
  EXPECT_FALSE(effect.channel()->playing());
  effect.resumeIt(30);
  EXPECT_TRUE(effect.channel()->playing());
  // Held where the fade fell silent (timers tick on frames), not rewound, not run on.
  EXPECT_GE(effect.channel()->position(), 100 + 12 * 30);
  // A channel that had run on through the fade would stand at 100 + 600 = 700.
  EXPECT_LT(effect.channel()->position(), 700);
}

class MP3PlayerTest : public UiFixture {
 protected:
  // Member initialisers run before SetUp(), so the library must know both songs by then.
  const double song1 = rt::SoundLibrary::lengthMs(MP3Player::MP3_URL1);
  const double song2 = rt::SoundLibrary::lengthMs(MP3Player::MP3_URL2);
};

TEST_F(MP3PlayerTest, ThePlayListIsSongOneTwoTwoThenOneAgain) {
  MP3Player player;
  player.resume();
  std::vector<std::string> heard{player.currentSong()};
  for (double length : {song1, song2, song2}) {
    // 50 ms beyond the end lands just inside the next song; the surplus adds up to about 150 ms
    // over the three rounds.
    advance(length + 50);
    heard.push_back(player.currentSong());
  }
  EXPECT_EQ(heard, (std::vector<std::string>{MP3Player::MP3_URL1, MP3Player::MP3_URL2, MP3Player::MP3_URL2,
                                             MP3Player::MP3_URL1}));
  EXPECT_TRUE(player._isPlaying);
}

TEST_F(MP3PlayerTest, SetIngameStartsThePlayListOverAtOnce) {
  MP3Player player;
  player.resume();
  advance(song1 + 5000);  // into song 2
  player.setIngame();
  EXPECT_EQ(player.currentSong(), MP3Player::MP3_URL1);
  EXPECT_TRUE(player._isPlaying);
  EXPECT_LT(player.position(), 100);
}

TEST_F(MP3PlayerTest, PauseAndResumeContinueTheSameSongWhereItStopped) {
  MP3Player player;
  player.resume();
  advance(song1 + 5000);  // into song 2
  player.pause();
  player.pause();  // paused already: no change
  double at = player.position();
  advance(60000);
  player.resume();
  EXPECT_EQ(player.currentSong(), MP3Player::MP3_URL2);
  EXPECT_NEAR(player.position(), at, 1);
  advance(1000);
  EXPECT_NEAR(player.position(), at + 1000, 20);
}

TEST_F(MP3PlayerTest, FadeOutTakesTwentyOneStepsAndRewindsTheSong) {
  AudioDialog::setMusicVolume(1, false);
  MP3Player player;
  player.resume();
  advance(3000);
  player.stopIt();
  EXPECT_FALSE(player._isPlaying);
  // Steps are 60 ms apart: at 1210 ms twenty have run, and the twenty-first comes at 1260, before
  // the clock reaches 1270.
  advance(20 * 60 + 10);
  EXPECT_TRUE(player.isFadingOut());
  advance(60);
  EXPECT_FALSE(player.isFadingOut());
  EXPECT_DOUBLE_EQ(player.volume(), 1);  // back at the music volume for the next start
  player.resume();
  EXPECT_NEAR(player.position(), 0, 1);
}

TEST_F(MP3PlayerTest, ResumeDuringTheFadeLeavesOneSongAtTheMusicVolume) {
  AudioDialog::setMusicVolume(0.8, false);
  MP3Player player;
  player.resume();
  player.stopIt();
  advance(200);
  player.resume();
  EXPECT_FALSE(player.isFadingOut());
  EXPECT_DOUBLE_EQ(player.volume(), 0.8);
  // The fading channel must not go on sounding beside the resumed one.
  EXPECT_EQ(rt::SoundMixer::instance().activeChannels(), 1u);
}

TEST_F(MP3PlayerTest, ANewVolumeReachesThePlayingSongAtOnce) {
  MP3Player player;
  player.resume();
  player.vol(0.4);
  advance(100);
  EXPECT_DOUBLE_EQ(player.volume(), 0.4);
  player.pause();
  player.resume();  // a resume takes the music volume again
  // vol() changed the playing song alone; the music volume itself is 0 here.
  EXPECT_DOUBLE_EQ(player.volume(), 0);
}

}  // namespace
}  // namespace lexmoor::test
