#pragma once
#include <memory>

#include "common/ui/buttons/ResultButton.h"

namespace lexmoor {

// A social-page button of the overlay's bars: an overlay button that plays tapSound3.
class TwitterDark : public ResultButton {
 public:
  explicit TwitterDark(std::shared_ptr<rt::MovieClip> art = nullptr);
};

}  // namespace lexmoor
