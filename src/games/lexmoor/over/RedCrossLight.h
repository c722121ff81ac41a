#pragma once
#include <memory>

#include "common/ui/buttons/ResultButton.h"

namespace lexmoor {

// The overlay's charity button, labelled in every interface language.
class RedCrossLight : public ResultButton {
 public:
  explicit RedCrossLight(std::shared_ptr<rt::MovieClip> art);
  void setLangNew();
};

}  // namespace lexmoor
