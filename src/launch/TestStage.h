#pragma once
#include <memory>

#include <nlohmann/json.hpp>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace lexmoor {

// What the program shows until the game is built: a few shapes and a button that lights up while
// it is pressed and counts its taps; the back key is taken (so it does not quit) and counted.
class TestStage : public rt::Sprite {
 public:
  TestStage(int width, int height);
  nlohmann::json state() const;

 private:
  void paintButton(bool pressed);

  std::shared_ptr<rt::Sprite> button_;
  int taps_ = 0;
  int backKeys_ = 0;
  int deactivations_ = 0;
  bool pressed_ = false;
};

}  // namespace lexmoor
