/*
 * Opens the audio device on demand and maps its numbered channels to the SoundChannels playing on
 * them. start() records each device channel in slots_ with its owner, chunk and samples; halt()
 * and setVolume() act only when number and owner both match. Separately, active_ holds the
 * SoundChannels themselves, with or without a device, until release(). A replaced scheduler is
 * noticed at the next start() or activeChannels(), which stops the plays left over from it.
 */
#include "runtime/sound/SoundMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "runtime/sound/SoundChannel.h"
#include "runtime/time/Scheduler.h"
#include "runtime/trace/Trace.h"

namespace rt {

// Never destroyed, like the scheduler: static sounds release their channels here at exit.
SoundMixer& SoundMixer::instance() {
  static auto* mixer = new SoundMixer;
  return *mixer;
}

void SoundMixer::setSilent(bool silent) {
  silent_ = silent;
  if (silent && open_) {
    // Playback stops before the chunks go, as the device reads from them.
    Mix_HaltChannel(-1);
    for (auto& [n, slot] : slots_) Mix_FreeChunk(static_cast<Mix_Chunk*>(slot.chunk));
    slots_.clear();
    Mix_CloseAudio();
    open_ = false;
  }
  // Forgets the earlier attempt, so once silence is lifted the next open() tries the device again.
  tried_ = false;
}

bool SoundMixer::open() {
  if (silent_) return false;
  // A failure is remembered as well, so later plays neither retry nor trace it again.
  if (tried_) return open_;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    trace("sound: no audio device (", SDL_GetError(), "); playing silently");
    return open_ = false;
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // The device may have settled on another rate or channel count; sounds are rendered to what it
  // reports.
  Mix_QuerySpec(&rate, &format, &channels);
  if (format != AUDIO_S16SYS) {
    trace("sound: the audio device wants another sample format; playing silently");
    Mix_CloseAudio();
    return open_ = false;
  }
  rate_ = rate;
  channels_ = channels;
  Mix_AllocateChannels(32);
  return open_ = true;
}

bool SoundMixer::hasDevice() { return open(); }
int SoundMixer::rate() { return open() ? rate_ : 44100; }
int SoundMixer::channels() { return open() ? channels_ : 1; }

void SoundMixer::freeSlot(int n) {
  auto it = slots_.find(n);
  if (it == slots_.end()) return;
  Mix_FreeChunk(static_cast<Mix_Chunk*>(it->second.chunk));
  slots_.erase(it);
}

int SoundMixer::start(const std::shared_ptr<const SoundBuffer>& buffer, double startMs, int loops, double volume,
                      const SoundChannel* owner) {
  dropChannelsOfAnOldScheduler();
  if (!buffer || !open()) return -1;
  std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(buffer->channels);
  std::size_t frames = buffer->samples.size() / static_cast<std::size_t>(buffer->channels);
  // Half a second at 44100 Hz is frame 22050, which lies 88200 bytes into a stereo buffer.
  auto first = static_cast<std::size_t>(std::max(0.0, startMs) * buffer->rate / 1000.0);
  if (first >= frames) return -1;
  auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(buffer->samples.data())) + first * frameBytes;
  // The chunk points into the samples without copying them, so the slot has to hold the buffer.
  // Loops restart at the chunk's beginning, which is startMs.
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>((frames - first) * frameBytes));
  if (!chunk) return -1;
  int n = Mix_PlayChannel(-1, chunk, std::max(0, loops));
  if (n < 0) {
    Mix_FreeChunk(chunk);
    return -1;
  }
  // The device may have reused a channel that ended by itself: its old chunk can go now.
  freeSlot(n);
  slots_[n] = Slot{owner, chunk, buffer};
  Mix_Volume(n, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
  return n;
}

void SoundMixer::halt(int n, const SoundChannel* owner) {
  auto it = slots_.find(n);
  // A device channel that ended by itself may already carry another sound, which a stale number
  // must not silence.
  if (it == slots_.end() || it->second.owner != owner) return;
  Mix_HaltChannel(n);
  freeSlot(n);
}

void SoundMixer::setVolume(int n, const SoundChannel* owner, double volume) {
  auto it = slots_.find(n);
  if (it == slots_.end() || it->second.owner != owner) return;
  Mix_Volume(n, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

void SoundMixer::keepAlive(std::shared_ptr<SoundChannel> channel) { active_.push_back(std::move(channel)); }

void SoundMixer::release(const SoundChannel* channel) {
  std::erase_if(active_, [channel](const std::shared_ptr<SoundChannel>& c) { return c.get() == channel; });
}

std::size_t SoundMixer::activeChannels() {
  dropChannelsOfAnOldScheduler();
  return active_.size();
}

int SoundMixer::soundingDeviceChannels() { return open_ ? Mix_Playing(-1) : 0; }

// Channels timed by a scheduler that has been replaced would never complete.
void SoundMixer::dropChannelsOfAnOldScheduler() {
  auto generation = Scheduler::instance().generation();
  if (generation == generation_) return;
  generation_ = generation;
  // stop() calls release(), which erases from active_. Looping over the moved list keeps the
  // iteration valid and each channel alive until its stop() returns.
  auto old = std::move(active_);
  active_.clear();
  for (auto& c : old) c->stop();
}

}  // namespace rt
