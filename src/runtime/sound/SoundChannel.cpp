/*
 * Follows one play of a sound by the scheduler's clock while the mixer handles the audible side.
 * begin() starts both and gives the mixer a share in the ownership; stop() or the timer's
 * complete() ends the play, halts the device channel and has the mixer drop its share. The
 * position is computed from the start time while playing and read from heldPosition_ otherwise.
 */
#include "runtime/sound/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "runtime/sound/SoundMixer.h"
#include "runtime/time/Scheduler.h"

namespace rt {

// A 1000 ms sound from 200 with 2 loops lasts 800 * 3 = 2400 ms. completion_ must stay declared
// after the members its length is computed from.
SoundChannel::SoundChannel(std::shared_ptr<const SoundBuffer> buffer, double lengthMs, double startMs, int loops,
                           const SoundTransform& transform)
    : buffer_(std::move(buffer)),
      lengthMs_(lengthMs),
      startMs_(std::clamp(startMs, 0.0, lengthMs)),
      loops_(std::max(0, loops)),
      transform_(transform),
      completion_((lengthMs_ - startMs_) * (loops_ + 1.0), 1) {
  heldPosition_ = startMs_;
  completion_.addEventListener(Timer::TIMER, [this](Event&) { complete(); });
}

SoundChannel::~SoundChannel() { SoundMixer::instance().halt(deviceChannel_, this); }

void SoundChannel::begin() {
  startedAt_ = Scheduler::instance().now();
  playing_ = true;
  deviceChannel_ = SoundMixer::instance().start(buffer_, startMs_, loops_, transform_.volume, this);
  // shared_from_this() needs an owning shared_ptr, so this cannot move into the constructor.
  SoundMixer::instance().keepAlive(shared_from_this());
  completion_.start();
}

double SoundChannel::positionAt(double nowMs) const {
  double segment = lengthMs_ - startMs_;
  if (segment <= 0) return startMs_;
  return startMs_ + std::fmod(std::max(0.0, nowMs - startedAt_), segment);
}

double SoundChannel::position() const { return playing_ ? positionAt(Scheduler::instance().now()) : heldPosition_; }

void SoundChannel::stop() {
  if (!playing_) return;
  // Read while playing_ is still true; after that, position() would return the old held value.
  heldPosition_ = position();
  playing_ = false;
  completion_.stop();
  SoundMixer::instance().halt(deviceChannel_, this);
  deviceChannel_ = -1;
  SoundMixer::instance().release(this);  // may be the last owner: nothing after this
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
  transform_ = transform;
  SoundMixer::instance().setVolume(deviceChannel_, this, transform_.volume);
}

void SoundChannel::complete() {
  auto self = shared_from_this();  // the mixer lets go of it below
  heldPosition_ = lengthMs_;
  playing_ = false;
  SoundMixer::instance().halt(deviceChannel_, this);
  deviceChannel_ = -1;
  SoundMixer::instance().release(this);
  dispatchEvent(SOUND_COMPLETE);
}

}  // namespace rt
