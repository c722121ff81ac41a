#pragma once

namespace lexmoor {

// The success sounds the themes play for a found word, made in code like every other effect.
class ThemeSounds {
 public:
  // Adds the recipes once; later calls do nothing. Themes call it before they make their sound.
  static void add();
};

}  // namespace lexmoor
