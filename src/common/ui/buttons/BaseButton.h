#pragma once
#include <memory>
#include <vector>

#include "common/ui/ReleaseWatch.h"
#include "runtime/display/MovieClip.h"

namespace rt {
class Bitmap;
class BitmapData;
class Stage;
}  // namespace rt

namespace lexmoor {

// A tool-bar button whose look comes from the current theme: frame 1 of the theme clip is the
// normal look, frame 2 the pressed one, both drawn at 1.5 times their size. Every tap counts;
// the family has no deactivated state. Plays tapSound2.
class BaseButton : public rt::MovieClip {
 public:
  static constexpr const char* INTERACTION = "interaction";
  static constexpr double kLookScale = 1.5;
  // The stage that runs at low quality and is raised while a look is drawn; the game hands it in.
  static inline rt::Stage* qualityStage = nullptr;

  BaseButton();
  ~BaseButton() override;

  void takeSprite(const std::shared_ptr<rt::MovieClip>& v);

  void over(rt::Event* event = nullptr);
  void out(rt::Event* event = nullptr);

  const std::shared_ptr<rt::Bitmap>& normalBitmap() const { return normal_; }
  const std::shared_ptr<rt::Bitmap>& pressedBitmap() const { return pressed_; }

 private:
  std::shared_ptr<rt::Bitmap> drawFrame(rt::DisplayObject& container, rt::MovieClip& v, int frame);

  std::shared_ptr<rt::MovieClip> taken_;
  std::shared_ptr<rt::Bitmap> normal_, pressed_;
  ReleaseWatch release_;
};

}  // namespace lexmoor
