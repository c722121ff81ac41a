/*
 * Draws a dialog's art into one bitmap and shows that bitmap in place of the art, which stays off
 * the display. The constructor only prepares the empty bitmap and its placement, so a subclass has
 * to call redraw() before anything can be seen. The dialog starts fully transparent and relies on
 * fadeTo() to appear.
 */
#include "games/lexmoor/FlattenedDialog.h"

#include <algorithm>
#include <cmath>

#include "common/ui/AlphaFade.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/context/LanguageArt.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace lexmoor {

FlattenedDialog::FlattenedDialog(Lexmoor& sp, std::shared_ptr<rt::MovieClip> art, Layout layout)
    : sp_(sp), spAlive_(sp.aliveToken()), art_(std::move(art)), layout_(std::move(layout)) {
  rt::Rectangle box = art_->getBounds(art_.get());
  double w = box.width, h = box.height;
  double s = layout_.drawScale;
  // The 20 extra pixels make room for the offset in the draw matrix, and the minimum of 1 keeps
  // the bitmap valid even for tiny art.
  int pw = std::max(1, static_cast<int>(std::ceil(s * w + 20)));
  int ph = std::max(1, static_cast<int>(std::ceil(s * h + 20)));
  pixels_ = std::make_shared<rt::BitmapData>(pw, ph, true, 0);
  drawMatrix_ = rt::Matrix().translate(10 + layout_.anchorX, 10 + layout_.anchorY).scale(s, s);
  bitmap_ = std::make_shared<rt::Bitmap>(pixels_, true);
  rt::Point corner = layout_.corner(w, h);
  bitmap_->setX(corner.x);
  bitmap_->setY(corner.y);
  bitmap_->setScaleX(layout_.displayScale);
  bitmap_->setScaleY(layout_.displayScale);
  addChild(bitmap_);
  setAlpha(0);
}

FlattenedDialog::~FlattenedDialog() = default;

FlattenedDialog::Layout FlattenedDialog::layoutAround(const rt::Rectangle& box, double scale) {
  // The anchor moves the box's left edge to 10, which becomes 15 bitmap pixels at scale 1.5 and 10
  // again once shown at 1/1.5. Starting the bitmap at box.x - 10 thus puts the art back at box.x.
  return {scale, -box.x, -box.y, [box](double, double) { return rt::Point{box.x - 10, box.y - 10}; }, 1 / scale, true};
}

void FlattenedDialog::keepLive(const std::vector<std::shared_ptr<rt::DisplayObject>>& controls) {
  for (const auto& c : controls) {
    if (c) addChild(c);
  }
}

void FlattenedDialog::redraw() {
  // After disposeBitmap() a late call, such as one from a language change, does nothing.
  if (!pixels_ || pixels_->disposed()) return;
  chooseLanguage();
  // Cleared first, or the previous language would show through wherever the new art is
  // transparent.
  pixels_->fillRect(pixels_->rect(), 0);
  rt::StageQuality quality = rt::StageQuality::Best;
  if (!layout_.bestQuality) quality = LexmoorMain::astage ? LexmoorMain::astage->quality() : rt::StageQuality::High;
  pixels_->draw(*art_, drawMatrix_, nullptr, quality);
  bitmap_->setSmoothing(true);
}

void FlattenedDialog::showLanguageChild() {
  LanguageArt::show(*art_, Settings::chosenLanguage);
}

void FlattenedDialog::fadeTo(double alpha, double seconds, std::function<void()> finished) {
  // shared_from_this() needs a shared_ptr owner, so no fade can start inside a constructor.
  AlphaFade::to(shared_from_this(), alpha, seconds, std::move(finished));
}

void FlattenedDialog::removeFromParent() {
  if (auto* p = parent()) p->removeChild(this);
}

void FlattenedDialog::disposeBitmap() {
  if (pixels_) pixels_->dispose();
  removeChildren();
}

}  // namespace lexmoor
