#pragma once
#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"

namespace rt {
class Bitmap;
class Sprite;
}  // namespace rt

namespace lexmoor {

// The charity screen's bar: `line_mc` of the editor art, revealed from its left end by a mask as
// wide as the shown fraction, with the percentage text above it.
class Thermometer : public rt::MovieClip {
 public:
  explicit Thermometer(std::shared_ptr<rt::MovieClip> art);
  ~Thermometer() override;

  double myPercent() const { return percent_; }
  // A fraction of 1 or more shows the whole bar; one that is not a number shows none of it.
  void setMyPercent(double fraction);
  void setText(const std::string& text);

  const std::shared_ptr<rt::MovieClip>& bar() const { return bar_; }
  const std::shared_ptr<rt::Bitmap>& textBitmap() const { return text_; }
  // Width of the part of the bar that shows.
  double shownWidth() const;

 private:
  std::shared_ptr<rt::MovieClip> art_;
  std::shared_ptr<rt::MovieClip> bar_;
  std::shared_ptr<rt::Sprite> mask_;
  std::shared_ptr<rt::Bitmap> text_;
  double percent_ = 0;
};

}  // namespace lexmoor
