/*
 * Plays the game's effects through one class, skipping any sound that is not set.
 */
#include "games/lexmoor/GameSounds.h"

#include "common/ui/diverse/AudioDialog.h"
#include "common/ui/diverse/SoundObject.h"
#include "runtime/sound/Sound.h"

namespace lexmoor {

void GameSounds::woosh() {
  if (AudioDialog::woosh) AudioDialog::woosh->playSound();
}

void GameSounds::blub() {
  if (AudioDialog::blub) AudioDialog::blub->playSound();
}

void GameSounds::applause() {
  // Created on the first call and then reused.
  static const auto applause = std::make_shared<rt::Sound>("Applause");
  play(applause);
}

void GameSounds::play(const std::shared_ptr<rt::Sound>& sound) {
  if (sound) sound->play(0, 0, SoundObject::getSoundTransform());
}

}  // namespace lexmoor
