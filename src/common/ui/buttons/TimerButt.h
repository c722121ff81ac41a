#pragma once
#include <memory>

#include "common/ui/buttons/ResultButton.h"

namespace lexmoor {

// The stopwatch row of the settings screen, labelled with setbuttontext and setbottomtext.
class TimerButt : public ResultButton {
 public:
  explicit TimerButt(std::shared_ptr<rt::MovieClip> art = nullptr);
};

}  // namespace lexmoor
