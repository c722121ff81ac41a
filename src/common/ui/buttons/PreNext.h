#pragma once
#include <memory>

#include "common/ui/buttons/ResultButton.h"

namespace lexmoor {

// Previous and next of the list chooser; its owner labels it with mytext.
class PreNext : public ResultButton {
 public:
  explicit PreNext(std::shared_ptr<rt::MovieClip> art = nullptr);
};

}  // namespace lexmoor
