#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {
class SharedObject;
}

namespace lexmoor {

// A placed word's first cell and direction code ("EE", "SS", ...).
struct WordPlace {
  int x = 0;
  int y = 0;
  std::string direction;
  bool operator==(const WordPlace&) const = default;
};

// The running puzzle as the saved game keeps it.
struct SavedPuzzle {
  std::vector<std::vector<std::string>> table;  // [x][y]
  std::vector<std::string> wordsPlaced;         // display forms, word-list order
  std::vector<WordPlace> wordsPlaceInfo;
  std::vector<std::string> tableWordsPlaced;    // grid forms
  nlohmann::json status;                        // the grid's status array
  double time = 0;                              // stopwatch seconds
  std::vector<std::string> solved;              // grid forms found, in the order found
  std::string specialLanguage;
  std::optional<bool> r2LeftConsider;
  std::optional<int> direction;
};

// The saved game of the screen class: one stored array of ten elements. What is read is checked
// completely (types, sizes, words spelled where they are placed) before the game uses it.
class SavedGame {
 public:
  // The stored object's name for the current screen class.
  static std::string nameForScreenClass();

  explicit SavedGame(const std::string& name);

  bool holdsArray() const;
  // The saved puzzle when it is sound for a grid of width x height, else nothing.
  std::optional<SavedPuzzle> read(unsigned width, unsigned height) const;
  void write(const SavedPuzzle& puzzle);
  void clear();

  static nlohmann::json toJson(const SavedPuzzle& puzzle);
  static std::optional<SavedPuzzle> fromJson(const nlohmann::json& state, unsigned width, unsigned height);

 private:
  std::shared_ptr<rt::SharedObject> object_;
};

}  // namespace lexmoor
