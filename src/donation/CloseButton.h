#pragma once
#include <memory>

#include "common/ui/buttons/PressButton.h"

namespace lexmoor {

// The charity screen's close button: the status button's looks and tap sound, without a status
// line.
class CloseButton : public PressButton {
 public:
  explicit CloseButton(std::shared_ptr<rt::MovieClip> art, bool no = false);
  using PressButton::specialConstruct;

 protected:
  std::shared_ptr<SoundObject> tapSound() const override;
};

}  // namespace lexmoor
