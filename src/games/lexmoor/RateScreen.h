#pragma once
#include <nlohmann/json.hpp>

#include "games/lexmoor/QuestionDialog.h"

namespace lexmoor {

// Asks the player to rate the game in the store; once rated, never again.
class RateScreen : public QuestionDialog {
 public:
  explicit RateScreen(Lexmoor& sp);

  // Reads the stored answer; run once before the first isRated().
  static void initCheck();
  static bool isRated();

 private:
  void accept() override;
  void closed() override;

  static inline nlohmann::json rated_ = nlohmann::json::array({false});
};

}  // namespace lexmoor
