#pragma once
#include <memory>
#include <string>

#include "common/ui/combo/SkinSet.h"
#include "common/ui/radiobutton/IRadioButton.h"
#include "runtime/display/Sprite.h"

namespace rt {
class MovieClip;
}

namespace lexmoor {

// A classic radio button: eight skins (up, over, pressed, disabled, each also selected) and a
// label. A release says "passOnKey" (bubbling); the owner then sets `activated`.
class RadioButtonBasis : public rt::Sprite, public IRadioButton {
 public:
  static constexpr const char* PASS_ON_KEY = "passOnKey";

  explicit RadioButtonBasis(const std::string& label);

  bool activated() const override { return activated_; }
  void setActivated(bool value) override;
  std::shared_ptr<rt::TextField> textfield() const override { return tex_; }
  void disableButton();
  void enableButton();
  bool disabled = false;
  const SkinSet& skins() const { return *skins_; }

 private:
  void showState();

  std::shared_ptr<rt::MovieClip> art_;
  std::unique_ptr<SkinSet> skins_;
  std::shared_ptr<rt::TextField> tex_;
  bool activated_ = false;
  bool over_ = false;
  bool pressed_ = false;
};

}  // namespace lexmoor
