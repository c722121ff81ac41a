#include "runtime/sound/SoundLibrary.h"

namespace rt {
namespace {
// Two short tunes in the same key, so the play list does not jar when it moves on.
SoundRecipe song(const std::vector<int>& phrase, int repeats, double noteMs) {
  std::vector<int> notes;
  for (int i = 0; i < repeats; ++i) notes.insert(notes.end(), phrase.begin(), phrase.end());
  return SoundRecipe::melody(notes, noteMs, 0.18);
}
}  // namespace

void addBuiltInSounds() {
  using R = SoundRecipe;
  SoundLibrary::add("sound/Clicking_01.mp3", R::click(35));
  SoundLibrary::add("sound/GentleClick.mp3", R::mix({R::click(30, 0.4), R::tone(1200, 60, 0.2)}, 1.0f));
  SoundLibrary::add("sound/button_click.mp3", R::mix({R::click(45), R::tone(660, 70, 0.25)}, 1.0f));
  SoundLibrary::add("sound/Buttonclicklevel.mp3", R::then(R::click(30), R::tone(880, 90, 0.3)));
  SoundLibrary::add("sound/MenuFadee.mp3", R::sweep(300, 900, 350, 0.3));
  SoundLibrary::add("sound/whoosh.mp3", R::sweep(900, 200, 420, 0.35));
  SoundLibrary::add("sound/blub.mp3", R::sweep(250, 700, 140, 0.4));
  SoundLibrary::add("Applause", R::melody({3, 7, 10, 15, 10, 15}, 140, 0.3));
  SoundLibrary::add("music/song1.mp3",
                    song({0, 4, 7, 12, 7, 4, 5, 9, 12, 9, 7, -100, 2, 5, 9, 5, 4, 7, 11, 7, 0, -100, 0, -100}, 4, 300));
  SoundLibrary::add("music/song2.mp3",
                    song({-5, 0, 4, 0, -3, 0, 5, 0, -1, 2, 7, 2, 0, 4, 7, 12, 11, 7, 4, -100, 2, -100, 0, -100}, 4, 320));
  // The poem's slow song, in the same key as the other two.
  SoundLibrary::add("music/TheHiddenWords.mp3",
                    song({0, -100, 4, 7, 9, -100, 7, 4, 5, -100, 4, 2, 0, -100, -100, -100,
                          -3, -100, 0, 4, 5, -100, 4, 2, 4, -100, 2, -1, 0, -100, -100, -100}, 4, 470));
}

}  // namespace rt
