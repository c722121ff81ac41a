#pragma once
#include <memory>

#include "common/ui/buttons/ResultButton.h"

namespace lexmoor {

// The OK or cancel button of the list chooser, the play button of the challenges.
class TimeOverPlayAgain : public ResultButton {
 public:
  explicit TimeOverPlayAgain(std::shared_ptr<rt::MovieClip> art = nullptr);
};

}  // namespace lexmoor
