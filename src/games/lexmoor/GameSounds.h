#pragma once
#include <memory>
#include <string>

namespace rt {
class Sound;
}

namespace lexmoor {

// The effects the puzzle view plays, in one place, at the effects volume.
class GameSounds {
 public:
  static void woosh();
  static void blub();
  static void applause();
  static void play(const std::shared_ptr<rt::Sound>& sound);
};

}  // namespace lexmoor
