#pragma once
#include <memory>

#include "common/ui/buttons/ResultButton.h"

namespace lexmoor {

// The answer buttons of the yes/no dialogs, labelled with mytext.
class SubmitButton : public ResultButton {
 public:
  explicit SubmitButton(std::shared_ptr<rt::MovieClip> art = nullptr);
};

}  // namespace lexmoor
