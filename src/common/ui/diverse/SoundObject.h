#pragma once
#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/sound/SoundTransform.h"

namespace rt {
class Sound;
class SoundChannel;
class Timer;
}  // namespace rt

namespace lexmoor {

// One short effect, always played at the current effects volume. A new play restarts it, so an
// effect never sounds twice at once.
class SoundObject : public rt::EventDispatcher {
 public:
  static constexpr const char* SOUND_FINISHED = "soundFinished";

  // "undefined" (or an empty url) makes a silent effect that reports every play as finished.
  explicit SoundObject(const std::string& url, double maxLoudness = 1, double pos = 0);
  ~SoundObject() override;

  virtual void playSound(bool repeat = false);
  void stopSound(bool volume = true);

  // The one transform every effect plays through, set to the effects volume.
  static rt::SoundTransform getSoundTransform();

  void changeVolume(double target, double speed = 80);
  void pauseIt(double speed = 30);
  void resumeIt(double speed = 30);

  const std::string& url() const { return url_; }
  bool isPlaying() const { return playing_; }
  const std::shared_ptr<rt::SoundChannel>& channel() const { return channel_; }

 private:
  void startChannel(double fromMs, int loops);
  void fadeStep();
  rt::Timer& fadeTimer();

  static inline rt::SoundTransform sharedTransform_;

  std::string url_;
  double maxLoudness_;
  double startMs_;
  std::unique_ptr<rt::Sound> sound_;
  std::shared_ptr<rt::SoundChannel> channel_;
  bool playing_ = false;
  double target_ = 0;
  double step_ = 0.05;
  bool paused_ = false;
  double heldMs_ = 0;
  std::unique_ptr<rt::Timer> fade_;
};

}  // namespace lexmoor
