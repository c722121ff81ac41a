#include "games/lexmoor/over/MainMenuButton.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "games/lexmoor/Settings.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace lexmoor {

namespace {

constexpr int kPlates = 5;

std::shared_ptr<rt::BitmapData> drawPlate(int number) {
  auto art = rt::Symbols::create("mainmenubuttonunpressed" + std::to_string(number));
  rt::Rectangle box = art->getBounds(art.get());
  auto pixels = std::make_shared<rt::BitmapData>(std::max(1, static_cast<int>(std::ceil(box.x + box.width))),
                                                 std::max(1, static_cast<int>(std::ceil(box.y + box.height))), true, 0);
  pixels->draw(*art);
  return pixels;
}

// Where the sketch face's letters stand on the button: y 33 plus the middle of their ink.
constexpr double kLettersMiddle = 97;

// The middle of the rows that hold ink between columns x0 and x1; the field's middle when none do.
double inkMiddle(const rt::BitmapData& pixels, int x0, int x1) {
  int top = -1, bottom = -1;
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = std::max(0, x0); x < std::min(x1, pixels.width()); ++x)
      if (pixels.getPixel32(x, y) >> 24) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
  return top < 0 ? pixels.height() / 2.0 : (top + bottom + 1) / 2.0;
}

}  // namespace

MainMenuButton::MainMenuButton(const std::string& text, int col) : DefaultButton(std::make_shared<rt::MovieClip>(), true) {
  setName("mainMenuButton");
  std::shared_ptr<rt::BitmapData> normal[kPlates + 1], pressed[kPlates + 1];
  for (int i = 1; i <= kPlates; ++i) {
    normal[i] = drawPlate(i);
    pressed[i] = drawPlate(i);
  }

  auto fieldPtr = std::make_shared<rt::TextField>();
  rt::TextField& field = *fieldPtr;
  field.setWidth(700);
  field.setHeight(kTextHeight);
  field.setAdvancedAntiAlias(true);
  field.setText(text);
  rt::TextFormat format;
  // The sketch face has no Cyrillic: Russian takes the display font, bold and as large as the
  // longest label allows on the widest plate the other languages use, so it weighs the same.
  bool russian = Settings::chosenLanguage == "ru";
  format.font = russian ? "Quillory" : "Bearpaw";
  format.size = russian ? 72 : 110;
  format.bold = russian;
  format.color = static_cast<std::uint32_t>(col);
  format.align = rt::TextAlign::Left;
  field.setTextFormat(format);

  const auto last = field.lastCharBoundaries();
  if (!last) return;  // nothing to show, nothing to tap

  int textWidth = static_cast<int>(std::ceil(last->x + last->width + 10));
  textPixels_ = std::make_shared<rt::BitmapData>(textWidth, static_cast<int>(kTextHeight), true, 0);
  textPixels_->draw(field);
  bitmap_ = std::make_shared<rt::Bitmap>(textPixels_, true);

  plate_ = 1;
  for (int i = 2; i <= kPlates; ++i) {
    if (std::abs(normal[i]->width() - (75.0 + textWidth)) < std::abs(normal[plate_]->width() - (75.0 + textWidth))) plate_ = i;
  }
  platePixels_ = normal[plate_];
  b = std::make_shared<rt::Bitmap>(platePixels_, true);
  auto pressLook = std::make_shared<rt::MovieClip>();
  pressLook->addChild(std::make_shared<rt::Bitmap>(pressed[plate_], true));

  addChild(b);
  addChild(pressLook);
  addChild(bitmap_);
  bitmap_->setX(6 + platePixels_->width() / 2.0 - textWidth / 2.0);
  // The display font's letters sit high in their field: the ink of the first letter (a capital,
  // so no descender pulls it up) is centred where the sketch letters stand.
  if (russian) {
    const auto first = field.getCharBoundaries(0).value_or(*last);
    const double middle = inkMiddle(*textPixels_, static_cast<int>(first.x), static_cast<int>(std::ceil(first.x + first.width)));
    bitmap_->setY(std::round(kLettersMiddle - middle));
  } else {
    bitmap_->setY(33);
  }
  specialConstruct(pressLook);
}

MainMenuButton::~MainMenuButton() = default;

void MainMenuButton::setButtAlpha(double a) {
  if (b) b->setAlpha(a);
}

void MainMenuButton::dispose() {
  if (textPixels_) textPixels_->dispose();
  if (platePixels_) platePixels_->dispose();
  removeHandlers();
  removeChildren();
  press.reset();
  unpress.reset();
  b.reset();
}

}  // namespace lexmoor
