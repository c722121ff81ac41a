#pragma once
#include "games/lexmoor/QuestionDialog.h"

namespace lexmoor {

// "Do you really like to start a new game?" Yes builds the next puzzle at once; the stopwatch
// runs on behind the question either way.
class NewGameScreen : public QuestionDialog {
 public:
  explicit NewGameScreen(Lexmoor& sp);

 private:
  void accept() override;
  void left() override;
  void closed() override;

  bool answered_ = false;
};

}  // namespace lexmoor
