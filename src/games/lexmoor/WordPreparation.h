#pragma once
#include <functional>
#include <string>
#include <vector>

#include "games/lexmoor/ScriptAlphabet.h"

namespace lexmoor {

// The words of one puzzle source in the two forms the game uses: the display form for the
// word list and the grid form (script letters only) for the grid and for matching.
struct PreparedWords {
  std::vector<std::string> displayForms;
  std::vector<std::string> gridForms;
  std::string specialLanguage;  // script of the words: "", "hebrew", "arabic", "greek", "russian"
  bool r2LeftConsider = false;
  const ScriptAlphabet* alphabet = &ScriptAlphabet::latin();
};

class WordPreparation {
 public:
  using LowerCase = std::function<char32_t(char32_t)>;

  // words: upper-cased as the word list hands them out; uppercase: the letter-case setting.
  static PreparedWords prepare(const std::vector<std::string>& words, bool uppercase);
  // The same with another lower-case mapping (tests use a small one).
  static PreparedWords prepare(const std::vector<std::string>& words, bool uppercase, const LowerCase& lower);

  // The word list's order of display forms. Reading direction 1 compares character codes;
  // any other compares from the last characters back, and a word that ends another comes after it.
  static bool listedBefore(const std::string& a, const std::string& b, int direction);
};

}  // namespace lexmoor
