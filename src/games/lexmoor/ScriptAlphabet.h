#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace lexmoor {

// The characters one script admits into the grid, and the script's name as the game
// records it (the empty text for Latin).
class ScriptAlphabet {
 public:
  struct Range {
    char32_t first;
    char32_t last;
  };

  static const ScriptAlphabet& latin();
  static const ScriptAlphabet& greek();
  static const ScriptAlphabet& cyrillic();
  static const ScriptAlphabet& hebrew();
  static const ScriptAlphabet& arabic();

  bool contains(char32_t c) const;
  const std::string& script() const { return script_; }
  bool rightToLeft() const { return rightToLeft_; }
  std::string text() const;  // every character, in code-point order

 private:
  ScriptAlphabet(std::string script, bool rightToLeft, std::initializer_list<Range> ranges);
  std::string script_;
  bool rightToLeft_;
  std::vector<Range> ranges_;
};

}  // namespace lexmoor
