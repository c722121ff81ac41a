#pragma once
#include <memory>

#include "runtime/events/EventDispatcher.h"
#include "runtime/sound/SoundLibrary.h"
#include "runtime/sound/SoundTransform.h"
#include "runtime/time/Timer.h"

namespace rt {

// One play of a sound. It plays from a start position to the end, and then loops more times
// from the start position again; its clock is the scheduler's, so position and completion are
// the same with or without an audio device. "soundComplete" follows the end of the last loop,
// never a stop().
class SoundChannel : public EventDispatcher, public std::enable_shared_from_this<SoundChannel> {
 public:
  static constexpr const char* SOUND_COMPLETE = "soundComplete";

  SoundChannel(std::shared_ptr<const SoundBuffer> buffer, double lengthMs, double startMs, int loops,
               const SoundTransform& transform);
  ~SoundChannel() override;

  // Milliseconds into the sound; held where a stop left it, the length after completion.
  double position() const;
  void stop();
  bool playing() const { return playing_; }

  const SoundTransform& soundTransform() const { return transform_; }
  void setSoundTransform(const SoundTransform& transform);

  // Starts the device and the completion timer; done by Sound::play.
  void begin();

 private:
  void complete();
  double positionAt(double nowMs) const;

  std::shared_ptr<const SoundBuffer> buffer_;
  double lengthMs_;
  double startMs_;
  int loops_;
  SoundTransform transform_;
  double startedAt_ = 0;
  double heldPosition_ = 0;
  bool playing_ = false;
  int deviceChannel_ = -1;
  Timer completion_;
};

}  // namespace rt
