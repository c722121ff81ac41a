#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "runtime/sound/SoundLibrary.h"

namespace rt {

class SoundChannel;

// The audio device (SDL2_mixer), opened at the first play. When it cannot open, or the host
// asks for silence, sounds still run their course on the scheduler clock without a device.
// Keeps every playing channel alive until it completes or is stopped.
class SoundMixer {
 public:
  static SoundMixer& instance();

  // The headless host and tests without sound; closes the device when it is open.
  void setSilent(bool silent);
  bool hasDevice();
  int rate();
  int channels();

  // Device channel number, or -1 when nothing sounds.
  int start(const std::shared_ptr<const SoundBuffer>& buffer, double startMs, int loops, double volume,
            const SoundChannel* owner);
  void halt(int deviceChannel, const SoundChannel* owner);
  void setVolume(int deviceChannel, const SoundChannel* owner, double volume);

  void keepAlive(std::shared_ptr<SoundChannel> channel);
  void release(const SoundChannel* channel);
  // Channels that have neither completed nor been stopped.
  std::size_t activeChannels();
  // Device channels that are sounding right now (0 without a device).
  int soundingDeviceChannels();

 private:
  struct Slot {
    const SoundChannel* owner = nullptr;
    void* chunk = nullptr;  // Mix_Chunk pointing into buffer
    std::shared_ptr<const SoundBuffer> buffer;
  };
  SoundMixer() = default;
  bool open();
  void freeSlot(int deviceChannel);
  void dropChannelsOfAnOldScheduler();

  bool silent_ = false;
  bool tried_ = false;
  bool open_ = false;
  int rate_ = 44100;
  int channels_ = 1;
  std::map<int, Slot> slots_;
  std::vector<std::shared_ptr<SoundChannel>> active_;
  std::uint64_t generation_ = 0;
};

}  // namespace rt
