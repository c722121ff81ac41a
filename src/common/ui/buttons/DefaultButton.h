#pragma once
#include <memory>

#include "common/ui/buttons/PressButton.h"

namespace rt {
class Bitmap;
}

namespace lexmoor {

// A plain button with a pressed look; plays tapSound3. A subclass may set a background picture
// `b`, whose alpha the pressed look then takes.
class DefaultButton : public PressButton {
 public:
  explicit DefaultButton(std::shared_ptr<rt::MovieClip> art, bool no = false);

 protected:
  std::shared_ptr<SoundObject> tapSound() const override;
  double pressedAlpha() const override;

  std::shared_ptr<rt::Bitmap> b;
};

}  // namespace lexmoor
