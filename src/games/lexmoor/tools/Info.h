#pragma once
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Rectangle.h"

#include "runtime/display/Sprite.h"

namespace rt {
class Bitmap;
class BitmapData;
class Shape;
class TextField;
}  // namespace rt

namespace lexmoor {

class Lexmoor;

// The speech bubble of the tool bar: the letters under the selection, the waiting dots and the
// translation of a tapped word. Drawn into a bitmap at 1.5 times and shown scaled back.
class Info : public rt::Sprite {
 public:
  static constexpr double kScale = 1.5;
  static constexpr double kHebrewMulti = 1.4;

  explicit Info(Lexmoor& controller);
  ~Info() override;

  void setText(const std::string& text, bool noheb = false);
  void refresh();
  const std::string& myText() const { return actText_; }
  // What the bubble shows now (shortened, case applied); empty while hidden.
  std::string shownText() const;

  // Shows text in the field, cut from the end and followed by "..." until its last glyph begins
  // left of `limit`, as cutting one character at a time would; answers that glyph's box, none
  // when no character has one.
  static std::optional<rt::Rectangle> shorten(rt::TextField& field, const std::u32string& text, double limit);

 private:
  void render();

  Lexmoor& controller_;
  std::string actText_;
  std::shared_ptr<rt::Sprite> myGraph_;
  std::shared_ptr<rt::TextField> tf_;
  std::shared_ptr<rt::Shape> background_;
  std::shared_ptr<rt::BitmapData> canvas_;
  std::shared_ptr<rt::Bitmap> myBitmap_;
};

}  // namespace lexmoor
