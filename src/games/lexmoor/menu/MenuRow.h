#pragma once
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace rt {
class Bitmap;
class BitmapData;
class Shape;
class TextField;
}  // namespace rt

namespace lexmoor {

// One word of the word list, drawn once at 2.3 times into its own bitmap and shown scaled back.
class MenuRow : public rt::Sprite {
 public:
  static constexpr double kScale = 2.3;

  MenuRow(double textWidth, std::string text, std::string tableW);
  ~MenuRow() override;

  const std::string& content() const { return myText_; }
  const std::string& tableContent() const { return myTableText_; }
  // The drawing's width (text box and stroke), not the bitmap's.
  double rowWidth() const { return boxWidth_; }
  double rowHeight() const;
  bool highlight() const { return highlighted_; }
  void setHighlight(bool on);
  bool durchgestrichen() const { return durchgestrichen_; }
  // The text as drawn (case and direction applied).
  const std::string& shownText() const { return shown_; }

  void refresh(bool init = false);
  void durchstreichen();
  void dispose();

 private:
  void showStrike();
  void draw();
  std::uint32_t rowColor() const;

  std::string myText_, myTableText_, shown_;
  double boxWidth_ = 0;
  bool highlighted_ = false;
  bool durchgestrichen_ = false;
  std::shared_ptr<rt::Sprite> drawing_;
  std::shared_ptr<rt::TextField> textBox_;
  std::shared_ptr<rt::Shape> stroke_;
  std::shared_ptr<rt::BitmapData> data_;
  std::shared_ptr<rt::Bitmap> bitmap_;
};

}  // namespace lexmoor
