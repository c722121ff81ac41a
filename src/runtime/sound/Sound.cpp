#include "runtime/sound/Sound.h"

#include "runtime/sound/SoundMixer.h"

namespace rt {

Sound::Sound(std::string name) : name_(std::move(name)) {}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, const SoundTransform& transform) {
  auto& mixer = SoundMixer::instance();
  // Rendering needs the device's format, so it waits for the first play.
  auto buffer = mixer.hasDevice() ? SoundLibrary::render(name_, mixer.rate(), mixer.channels()) : nullptr;
  auto channel = std::make_shared<SoundChannel>(buffer, length(), startMs, loops, transform);
  channel->begin();
  return channel;
}

}  // namespace rt
