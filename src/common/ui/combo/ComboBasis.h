#pragma once
#include <memory>
#include <string>

#include "common/ui/combo/SkinSet.h"
#include "runtime/display/Sprite.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

namespace lexmoor {

// The face of a combo box: up, over, down and disabled skins and a text. A press says
// "passOnKey" (bubbling) while it is enabled.
class ComboBasis : public rt::Sprite {
 public:
  static constexpr const char* PASS_ON_KEY = "passOnKey";

  explicit ComboBasis(double breite = 200);

  void setText(const std::string& text);
  void enableButton();
  void disableButton();
  bool disabled() const { return disabled_; }
  const SkinSet& skins() const { return *skins_; }
  const std::shared_ptr<rt::TextField>& textField() const { return tex_; }

 private:
  std::shared_ptr<rt::MovieClip> art_;
  std::unique_ptr<SkinSet> skins_;
  std::shared_ptr<rt::TextField> tex_;
  bool disabled_ = false;
  bool over_ = false;
};

}  // namespace lexmoor
