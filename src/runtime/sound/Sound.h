#pragma once
#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundTransform.h"

namespace rt {

// A sound by the name the game gives it ("sound/whoosh.mp3"), made from its recipe in the
// SoundLibrary. A name without a recipe plays nothing and its channels complete at once.
class Sound : public EventDispatcher {
 public:
  explicit Sound(std::string name);

  const std::string& name() const { return name_; }
  bool hasRecipe() const { return SoundLibrary::has(name_); }
  double length() const { return SoundLibrary::lengthMs(name_); }

  // Plays from startMs, then loops more times from startMs again. Each play is a new channel;
  // plays of one sound may overlap, so callers that want one at a time stop the last one.
  std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, const SoundTransform& transform = {});

 private:
  std::string name_;
};

}  // namespace rt
