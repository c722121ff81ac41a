#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/Matrix.h"
#include "runtime/display/Point.h"
#include "runtime/display/Rectangle.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/StageQuality.h"

namespace rt {
class Bitmap;
class BitmapData;
class MovieClip;
class Tween;
}  // namespace rt

namespace lexmoor {

class Lexmoor;

// A dialog whose editor art is drawn once into one smoothed bitmap, with only its live controls
// standing above it, so fades and the frames under it redraw nothing.
class FlattenedDialog : public rt::Sprite {
 public:
  struct Layout {
    double drawScale;
    double anchorX, anchorY;
    // Where the bitmap's top-left corner stands, from the art's width and height.
    std::function<rt::Point(double w, double h)> corner;
    double displayScale = 1;
    bool bestQuality = false;  // else the display's current quality
  };

  // Draws the art of that box at scale, shown where the art stands (best quality).
  static Layout layoutAround(const rt::Rectangle& box, double scale);

  ~FlattenedDialog() override;

  const std::shared_ptr<rt::Bitmap>& flattened() const { return bitmap_; }
  // The art itself, off the display: its children are what the bitmap shows.
  const std::shared_ptr<rt::MovieClip>& art() const { return art_; }

 protected:
  FlattenedDialog(Lexmoor& sp, std::shared_ptr<rt::MovieClip> art, Layout layout);

  // Takes the live controls out of the art and puts them above the bitmap; call once, from the
  // subclass constructor, before the first redraw.
  void keepLive(const std::vector<std::shared_ptr<rt::DisplayObject>>& controls);
  // Sets up the art for the current language, then draws it into the bitmap afresh.
  void redraw();
  virtual void chooseLanguage() = 0;

  // Shows exactly the child named by the interface language (none for an unknown code).
  void showLanguageChild();

  // Linear fade of the whole dialog; a new fade stops the running one.
  void fadeTo(double alpha, double seconds, std::function<void()> finished = {});
  // Leaves the parent if it still has one.
  void removeFromParent();
  void disposeBitmap();

  Lexmoor& sp_;
  std::shared_ptr<const bool> spAlive_;  // the controller normally outlives its windows

 private:
  std::shared_ptr<rt::MovieClip> art_;
  Layout layout_;
  std::shared_ptr<rt::BitmapData> pixels_;
  std::shared_ptr<rt::Bitmap> bitmap_;
  rt::Matrix drawMatrix_;
};

}  // namespace lexmoor
