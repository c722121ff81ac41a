/*
 * Plays an effect on one channel and fades it with a timer. startChannel() sets playing_; the
 * channel's completion clears it and announces SOUND_FINISHED. The level sits in a static
 * transform shared by all effects, so a fade in one object also shifts the value the others read,
 * until it is next taken from AudioDialog.
 */
#include "common/ui/diverse/SoundObject.h"

#include <algorithm>

#include "common/ui/diverse/AudioDialog.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/time/Timer.h"

namespace lexmoor {

SoundObject::SoundObject(const std::string& url, double maxLoudness, double pos)
    : url_(url == "undefined" ? std::string() : url), maxLoudness_(maxLoudness), startMs_(pos) {}

SoundObject::~SoundObject() {
  if (channel_) channel_->stop();
}

rt::SoundTransform SoundObject::getSoundTransform() {
  sharedTransform_.volume = AudioDialog::getSoundVolume();
  return sharedTransform_;
}

void SoundObject::playSound(bool repeat) {
  // With no url the finish is announced inside this call, before playSound() returns to its
  // caller.
  if (url_.empty()) {
    playing_ = false;
    dispatchEvent(SOUND_FINISHED);
    return;
  }
  if (!sound_) sound_ = std::make_unique<rt::Sound>(url_);
  if (channel_) channel_->stop();
  sharedTransform_.volume = AudioDialog::getSoundVolume();
  // A repeating effect asks for 100 loops, not for an endless one.
  startChannel(startMs_, repeat ? 100 : 0);
}

void SoundObject::startChannel(double fromMs, int loops) {
  channel_ = sound_->play(fromMs, loops, sharedTransform_);
  playing_ = true;
  // The mixer may keep the channel past this object's life; the token tells.
  channel_->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [this, alive = aliveToken()](rt::Event&) {
    if (!*alive) return;
    playing_ = false;
    dispatchEvent(SOUND_FINISHED);
  });
}

void SoundObject::stopSound(bool) {
  if (channel_) channel_->stop();
}

rt::Timer& SoundObject::fadeTimer() {
  if (!fade_) {
    fade_ = std::make_unique<rt::Timer>(100);
    fade_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { fadeStep(); });
  }
  return *fade_;
}

// speed is the delay between ticks in ms, so a smaller value fades faster. With steps of 0.05,
// going from 0.6 to 0 at 30 ms takes about twelve ticks, some 0.36 s. If nothing is playing, the
// level is set at once without the timer.
void SoundObject::changeVolume(double target, double speed) {
  if (!channel_ || !playing_) {
    sharedTransform_.volume = std::min(target, maxLoudness_);
    return;
  }
  target_ = target;
  step_ = target < sharedTransform_.volume ? -0.05 : 0.05;
  rt::Timer& timer = fadeTimer();
  timer.stop();
  timer.setDelay(speed);
  timer.start();
}

void SoundObject::fadeStep() {
  if (!channel_ || !playing_) {
    fadeTimer().stop();
    return;
  }
  double v = sharedTransform_.volume + step_;
  // min and max return target_ itself, so the exact comparison below works: from 0.98 towards 1,
  // min(1.03, 1) gives 1.
  v = step_ < 0 ? std::max(v, target_) : std::min(v, target_);
  v = std::clamp(v, 0.0, maxLoudness_);
  // A target beyond the ceiling ends at the ceiling instead of ticking for ever.
  if (v == target_ || v == 0.0 || v == maxLoudness_) fadeTimer().stop();
  // The position is taken again at silence, so a later resume goes on from there; a resume during
  // the fade uses the one pauseIt() took.
  if (v == 0.0 && paused_) {
    heldMs_ = channel_->position();
    channel_->stop();
  }
  sharedTransform_.volume = v;
  channel_->setSoundTransform(sharedTransform_);
}

void SoundObject::pauseIt(double speed) {
  if (!playing_ || !channel_) return;
  heldMs_ = channel_->position();
  changeVolume(0, speed);
  paused_ = true;
}

void SoundObject::resumeIt(double speed) {
  if (!playing_ || !channel_) return;
  channel_->stop();
  sharedTransform_.volume = AudioDialog::getSoundVolume();
  startChannel(heldMs_, 1111);
  // This also redirects a fade-out that is still running, which then climbs towards 1 or stops at
  // maxLoudness_ if that is lower.
  changeVolume(1, speed);
  paused_ = false;
}

}  // namespace lexmoor
