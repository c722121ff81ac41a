#pragma once
#include <memory>

#include "common/ui/buttons/TapButton.h"

namespace lexmoor {

// The default, icon and status buttons: `press` (pressed_mc) is faded in and `unpress`
// (unpressed_mc, where the art has one) out while the finger rests on the button. They react
// to a press only, never to a pointer passing over, and a deactivated one stays silent.
class PressButton : public TapButton {
 public:
  void out(rt::Event* event = nullptr) override;
  bool showsPressedLook() const override { return press && press->alpha() > 0; }

 protected:
  // no: sets up nothing, for looks built in code that then call specialConstruct.
  PressButton(std::shared_ptr<rt::MovieClip> art, bool no, bool stopPressOnFirstFrame);
  void specialConstruct(std::shared_ptr<rt::MovieClip> overr);

  void over(rt::Event* event = nullptr) override;
  void clicked(rt::Event* event = nullptr) override;
  void afterActivate() override;
  virtual std::shared_ptr<SoundObject> tapSound() const = 0;
  virtual double pressedAlpha() const { return 1; }

  std::shared_ptr<rt::MovieClip> press;
  std::shared_ptr<rt::MovieClip> unpress;

 private:
  void setUp();
};

}  // namespace lexmoor
