#pragma once
#include <memory>

#include "common/ui/buttons/ResultButton.h"

namespace lexmoor {

// The back arrow of dialogs: an overlay button that plays tapSound3.
class BackButton : public ResultButton {
 public:
  explicit BackButton(std::shared_ptr<rt::MovieClip> art = nullptr);
};

}  // namespace lexmoor
