/*
 * Plays a looping list of three entries, drawn from two songs, on one channel at a time.
 * playEntry() starts the current entry, and the channel's completion event leads through
 * entryEnded() to the next. resume() takes the volume from AudioDialog, while stopIt() hands the
 * sounding channel to a timer that turns it down; _isPlaying is already false during that fade.
 */
#include "common/ui/diverse/MP3Player.h"

#include "common/ui/diverse/AudioDialog.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/time/Timer.h"

namespace lexmoor {
namespace {
constexpr double kFadeStepMs = 60;
constexpr double kFadeFactor = 0.8;
constexpr double kSilent = 0.01;
}  // namespace

MP3Player::MP3Player() : fadeOut_(std::make_unique<rt::Timer>(kFadeStepMs)) {
  transform_.volume = AudioDialog::getMusicVolume();
  songs_ = {std::make_shared<rt::Sound>(MP3_URL1), std::make_shared<rt::Sound>(MP3_URL2)};
  fadeOut_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { fadeStep(); });
}

MP3Player::~MP3Player() {
  if (channel_) channel_->stop();
}

const std::string& MP3Player::currentSong() const { return songs_[kPlayList[index_]]->name(); }

double MP3Player::position() const { return channel_ ? channel_->position() : pausePosition_; }

bool MP3Player::isFadingOut() const { return fadeOut_->running(); }

void MP3Player::playEntry(double fromMs) {
  if (channel_) channel_->stop();
  channel_.reset();
  const auto& song = songs_[kPlayList[index_]];
  if (!song->hasRecipe()) return;  // a song that is not there plays nothing
  channel_ = song->play(fromMs, 0, transform_);
  // The channel may outlast the player, so the handler checks the token before it uses this
  // object.
  channel_->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [this, alive = aliveToken()](rt::Event&) {
    if (*alive) entryEnded();
  });
}

void MP3Player::entryEnded() {
  // index_ runs 0, 1, 2, 0, which kPlayList turns into songs 0, 1, 1, 0.
  index_ = (index_ + 1) % static_cast<int>(kPlayList.size());
  playEntry(0);
}

void MP3Player::resume() {
  if (_isPlaying) return;
  // A fade left running would go on to turn down the entry started below.
  if (fadeOut_->running()) {
    fadeOut_->stop();
    if (channel_) channel_->stop();
  }
  transform_.volume = AudioDialog::getMusicVolume();
  playEntry(pausePosition_);
  _isPlaying = true;
}

void MP3Player::pause() {
  if (!_isPlaying) return;
  pausePosition_ = channel_ ? channel_->position() : 0;
  if (channel_) channel_->stop();
  _isPlaying = false;
}

void MP3Player::vol(double volume) {
  transform_.volume = volume;
  if (channel_) channel_->setSoundTransform(transform_);
}

void MP3Player::stopIt() {
  if (!_isPlaying) return;
  pausePosition_ = 0;
  fadeOut_->stop();
  fadeOut_->start();
  _isPlaying = false;
}

// If music is playing, stopIt() begins a fade that resume() cuts off at once, so the first entry
// starts from 0 at the music volume.
void MP3Player::setIngame() {
  index_ = 0;
  stopIt();
  resume();
}

// From volume 1 it takes 21 ticks of 60 ms, about 1.26 s, to fall below 0.01.
void MP3Player::fadeStep() {
  transform_.volume *= kFadeFactor;
  if (channel_) channel_->setSoundTransform(transform_);
  if (transform_.volume < kSilent) {
    if (channel_) channel_->stop();
    fadeOut_->stop();
    transform_.volume = AudioDialog::getMusicVolume();
  }
}

}  // namespace lexmoor
