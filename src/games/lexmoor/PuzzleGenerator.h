#pragma once
#include <functional>
#include <string>
#include <vector>

#include "games/lexmoor/Pattern.h"
#include "games/lexmoor/WordMemories.h"

namespace lexmoor {

struct PlaceInfo {
  int x = 0;
  int y = 0;
  std::string direction;
  bool operator==(const PlaceInfo&) const = default;
};

// What one puzzle is built from; the forms come from WordPreparation.
struct PuzzleRequest {
  int puzzleWidth = 10;
  int puzzleHeight = 10;
  std::vector<std::string> displayForms;
  std::vector<std::string> gridForms;
  std::string specialLanguage;    // script of the words
  std::string difficulty = "2";   // "0", "1" or "2"
  std::string vocabulary;         // top category: the key of the used-word memory
};

struct GeneratedPuzzle {
  std::vector<std::vector<std::string>> table;  // [x][y], one character or empty
  std::vector<std::string> wordsPlaced;         // display forms, in placement order
  std::vector<std::string> tableWordsPlaced;    // grid forms, same order
  std::vector<PlaceInfo> wordsPlaceInfo;        // first letter and direction, same order
  int passes = 0;                               // passes over the patterns, 1 to 4
};

// Hides up to fifteen words of the request in the difficulty's directions, preferring words
// the memories mark as fresh, then fills the free cells from the letters of the hidden words.
class PuzzleGenerator {
 public:
  using RandomSource = std::function<double()>;  // uniform in [0, 1)

  static constexpr int kPlaceWords = 15;
  static constexpr const char* kGuardMessage = "eigentlich sollte das wort im grid platziert werden können!";

  static GeneratedPuzzle generate(const PuzzleRequest& request, WordMemories& memories, const RandomSource& random);

  // Every segment the difficulty allows, in creation order, each with its randPos drawn.
  static std::vector<Pattern> createPatterns(int width, int height, const std::string& difficulty,
                                             const RandomSource& random);
  // The direction quota: shuffled copies of the difficulty's directions, cut at count.
  static std::vector<std::string> createRandomDirectionsList(const std::string& difficulty, int count,
                                                             const RandomSource& random);
  static int maximalLength(const std::string& specialLanguage);
};

}  // namespace lexmoor
