#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/display/Sprite.h"

namespace rt {
class Stage;
}

namespace lexmoor {

class FacebookScreen;
class Lexmoor;

// The high-score screen. The puzzle only needs it to exist and to hear of the first social
// login; its lists arrive with the high-score screen itself.
class NewHighScore : public rt::Sprite {
 public:
  static inline rt::Stage* astage = nullptr;
  // The texts of the score screens, by interface language, each a positional array: [0] title,
  // [1] Local / Online, [2] column heads, [3], [4], [5] the three difficulty names, [6] the
  // tournament's texts, [7] the login panel's messages.
  static const nlohmann::json dialogTexts;
  static inline int indi = 0;  // the difficulty shown
  static constexpr int difficulties = 3;
  static inline bool isFacebookOld = false;
  // The name of difficulty 0, 1 or 2 in the interface language (English for an unknown code).
  static std::string difficultyName(const std::string& language, int difficulty);

  explicit NewHighScore(Lexmoor& controller);
  void loadOldIfPossible();
  // A finished puzzle's saved result, for the page of the difficulty it was played in.
  void add(const std::string& name, double score, double path, double time);

  // This week's tournament panel; none without a social network.
  std::shared_ptr<FacebookScreen> facebookScr;

 private:
  Lexmoor& controller_;
};

}  // namespace lexmoor
