#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexmoor {

enum class Script { Latin, Hebrew, Arabic, Greek, Cyrillic };

// The characters that a script lets into the grid. Everything else in a word (spaces, hyphens,
// dots, apostrophes, letters of other scripts) is shown in the word list but never hidden.
class ScriptAlphabet {
 public:
  static const ScriptAlphabet& latin();
  static const ScriptAlphabet& greek();
  static const ScriptAlphabet& cyrillic();
  static const ScriptAlphabet& hebrew();
  static const ScriptAlphabet& arabic();
  static const ScriptAlphabet& of(Script script);

  // The script a character switches word preparation to, tried in the order Hebrew, Arabic,
  // Greek, Cyrillic; none for Latin letters and for everything else. The switch is sticky.
  static std::optional<Script> detect(char32_t c);
  // The script of a whole word source: the last one detected, Latin when none is.
  static Script scriptOf(const std::vector<std::string>& words);
  // "", "hebrew", "arabic", "greek" or "russian", as the puzzle records its script.
  static std::string_view scriptName(Script script);

  Script script() const { return script_; }
  std::string_view name() const { return scriptName(script_); }
  bool rightToLeft() const { return script_ == Script::Hebrew || script_ == Script::Arabic; }
  bool contains(char32_t c) const;
  const std::string& text() const { return text_; }  // every character, in code-point order
  // Longest display form the generator can place (the wide letters of RTL scripts take room).
  std::size_t maxDisplayLength() const;
  // Cells a word fills and the length of its display form ("ß" counts as "SS" in both).
  std::size_t gridLength(std::u32string_view word) const;
  std::size_t displayLength(std::u32string_view word) const;
  bool isPlaceable(std::u32string_view word) const;

 private:
  ScriptAlphabet(Script script, std::vector<std::pair<char32_t, char32_t>> ranges);
  Script script_;
  std::vector<std::pair<char32_t, char32_t>> ranges_;
  std::string text_;
};

}  // namespace lexmoor
