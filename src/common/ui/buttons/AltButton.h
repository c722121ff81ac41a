#pragma once
#include <memory>
#include <optional>
#include <string>

#include "common/ui/buttons/PressButton.h"

namespace rt {
class Bitmap;
}

namespace lexmoor {

// A button with a status line under it (the social login's connection messages). Plays tapSound2.
class AltButton : public PressButton {
 public:
  explicit AltButton(std::shared_ptr<rt::MovieClip> art = nullptr, bool no = false);

  // Replaces the status line; nullopt only removes it.
  void setErrorMessage(const std::optional<std::string>& s);
  bool isError() const { return status_ != nullptr; }

 protected:
  std::shared_ptr<SoundObject> tapSound() const override;

 private:
  std::shared_ptr<rt::Bitmap> status_;
};

}  // namespace lexmoor
