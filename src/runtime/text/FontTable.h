#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// An installed face for one of the game's font names. `families` is a Pango family list:
// the first entry carries the look, the later ones only fill in scripts it lacks.
struct FontFace {
  std::string families;
  int weight = 400;  // CSS / Pango weight
};

// Maps the font names that the game's art and themes use to installed families.
class FontTable {
 public:
  static constexpr const char* kDefaultName = "Arial Unicode MS";

  // A name the table does not know falls back to the default face (traced once per name).
  static FontFace resolve(std::string_view gameName);
  static bool knows(std::string_view gameName);
  static std::vector<std::string> gameNames();

  // Teaches fontconfig the game's names as aliases, so text drawn inside SVG art (by librsvg)
  // finds the same faces. Runs once; later calls do nothing.
  static void registerAliases();

  // The family fontconfig really picks for a family name (to check that a font is installed).
  static std::string matchedFamily(const std::string& family);
  static std::string primaryFamily(const FontFace& face);
};

}  // namespace rt
