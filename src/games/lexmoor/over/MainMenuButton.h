#pragma once
#include <memory>
#include <string>

#include "common/ui/buttons/DefaultButton.h"

namespace rt {
class BitmapData;
}

namespace lexmoor {

// The overlay's big "Start" / "Continue" button: its text rendered once into a bitmap on the
// background plate whose width suits the text best.
class MainMenuButton : public DefaultButton {
 public:
  static constexpr double kTextHeight = 130;

  explicit MainMenuButton(const std::string& text, int col = 0xFFA60A);
  ~MainMenuButton() override;

  // Only the plate fades; the text stays opaque.
  void setButtAlpha(double a = 1);
  // The overlay centres the button by its text's height.
  double buttonHeight() const { return kTextHeight; }
  void dispose();

  const std::shared_ptr<rt::Bitmap>& textBitmap() const { return bitmap_; }
  int plateNumber() const { return plate_; }

 private:
  std::shared_ptr<rt::BitmapData> textPixels_;
  std::shared_ptr<rt::Bitmap> bitmap_;
  std::shared_ptr<rt::BitmapData> platePixels_;
  int plate_ = 0;
};

}  // namespace lexmoor
