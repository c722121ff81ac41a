#pragma once
#include "runtime/display/Sprite.h"

namespace rt {
class Stage;
}

namespace lexmoor {

class Lexmoor;

// The high-score screen. The puzzle only needs it to exist and to hear of the first social
// login; its lists arrive with the high-score screen itself.
class NewHighScore : public rt::Sprite {
 public:
  static inline rt::Stage* astage = nullptr;

  explicit NewHighScore(Lexmoor& controller);
  void loadOldIfPossible();

 private:
  Lexmoor& controller_;
};

}  // namespace lexmoor
