#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

// The scripts of the word lists beyond Latin.
enum class Script { Cyrillic, Greek, Hebrew };

struct ScriptFamilies {
  Script script;
  std::string families;
};

// An installed face for one of the game's font names. `families` is a Pango family list:
// the first entry carries the look, the later ones only fill in scripts it lacks.
struct FontFace {
  FontFace(std::string families, int weight = 400, std::vector<ScriptFamilies> byScript = {})
      : families(std::move(families)), weight(weight), byScript(std::move(byScript)) {}

  std::string families;
  int weight = 400;  // CSS / Pango weight
  // Scripts the first family has, but in letter forms its readers would not expect: their
  // text is set in these families instead.
  std::vector<ScriptFamilies> byScript;

  // The family list for text of a script: its own one, or `families`.
  const std::string& familiesFor(Script script) const;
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
