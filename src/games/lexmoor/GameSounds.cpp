#include "games/lexmoor/GameSounds.h"

#include <map>

#include "runtime/sound/Sound.h"

namespace lexmoor {
namespace {
void playNamed(const char* name) {
  static std::map<std::string, std::shared_ptr<rt::Sound>> sounds;
  auto& sound = sounds[name];
  if (!sound) sound = std::make_shared<rt::Sound>(name);
  GameSounds::play(sound);
}
}  // namespace

void GameSounds::woosh() { playNamed("sound/whoosh.mp3"); }
void GameSounds::blub() { playNamed("sound/blub.mp3"); }
void GameSounds::applause() { playNamed("Applause"); }

void GameSounds::play(const std::shared_ptr<rt::Sound>& sound) {
  if (sound) sound->play();
}

}  // namespace lexmoor
