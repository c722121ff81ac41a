#pragma once
#include <memory>

#include "common/ui/buttons/ResultButton.h"

namespace lexmoor {

// The clear button of the high-score context menu: an overlay button.
class ContextClear : public ResultButton {
 public:
  explicit ContextClear(std::shared_ptr<rt::MovieClip> art = nullptr);
};

}  // namespace lexmoor
