#pragma once
#include <memory>
#include <string>

#include "common/ui/buttons/TapButton.h"

namespace rt {
class Bitmap;
class BitmapData;
class Sprite;
class TextField;
}  // namespace rt

namespace lexmoor {

class EasyButton;

// Text buttons and plain overlay buttons. In bitmap mode both looks (and the text and check
// mark in `topper`) are drawn once into bitmaps at 1.4 times their size and shown scaled back,
// so they stay sharp while the display runs at low quality. In overlay mode the art stays as it
// is and `pressed_mc` is faded in while pressed. A press plays the tap sound even while the
// button is deactivated; only the look and "interaction" are held back then.
class ResultButton : public TapButton {
 public:
  static constexpr double kLookScale = 1.4;

  // addme: extra pixels on both look bitmaps; noListeners: the owner drives over/out/clicked2.
  explicit ResultButton(std::shared_ptr<rt::MovieClip> art, double addme = 0, bool createBitmaps = true,
                        bool noListeners = false);
  ~ResultButton() override;

  void mytext(const std::string& text);
  void setbuttontext(const std::string& text);
  void setbottomtext(const std::string& text);
  void setbuttonaddytext(const std::string& text);
  void setbottomaddytext(const std::string& text);
  void redrawPressed();
  void redrawBottom();

  void over(rt::Event* event = nullptr) override;
  void out(rt::Event* event = nullptr) override;
  void clicked2(rt::Event* event = nullptr);
  void dispose();

  bool altSound = false;
  std::shared_ptr<EasyButton> choic;
  std::shared_ptr<rt::Sprite> topper;
  std::weak_ptr<rt::DisplayObject> mother;  // the row's owner holds the row

  bool bitmapMode() const { return bitmapMode_; }
  const std::shared_ptr<rt::TextField>& textField() const { return text_; }
  const std::shared_ptr<rt::Bitmap>& pressedBitmap() const { return pressedBitmap_; }
  const std::shared_ptr<rt::Bitmap>& normalBitmap() const { return normalBitmap_; }
  bool showsPressedLook() const override;

 protected:
  void clicked(rt::Event* event) override { clicked2(event); }
  const std::shared_ptr<rt::MovieClip>& pressedClip() const { return pressedClip_; }
  const std::shared_ptr<rt::MovieClip>& normalClip() const { return normalClip_; }

 private:
  void buildBitmaps(double addme);
  void setLookText(bool pressedLook, const char* child, const std::string& text);
  void redraw(const std::shared_ptr<rt::Sprite>& layer, const std::shared_ptr<rt::BitmapData>& data);

  bool bitmapMode_;
  std::shared_ptr<rt::TextField> text_;
  std::shared_ptr<rt::MovieClip> pressedClip_, normalClip_;
  std::shared_ptr<rt::Sprite> pressedLayer_, normalLayer_;
  std::shared_ptr<rt::BitmapData> pressedData_, normalData_;
  std::shared_ptr<rt::Bitmap> pressedBitmap_, normalBitmap_;
};

}  // namespace lexmoor
