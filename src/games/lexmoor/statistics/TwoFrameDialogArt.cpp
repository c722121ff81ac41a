/*
 * Turns a dialog's editor art into two bitmaps and keeps the places for its buttons. The
 * constructor picks the frame, takes the header clip and the button places out of it and flattens
 * the rest into the background. The header clip stays alive off the display, so setHeader() can
 * change its texts and redrawContent() can copy it into its bitmap again. list() relies on the
 * background's size and position, and on it being the dialog's lowest child.
 */
#include "games/lexmoor/statistics/TwoFrameDialogArt.h"

#include <algorithm>
#include <cmath>

#include "common/ui/EditorArt.h"
#include "common/ui/scrollers/ScrollBox.h"
#include "games/lexmoor/LexmoorMain.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace lexmoor {
namespace {
// Moves the box's corner to 10 units inside the bitmap, so edges are not cut off. With box.x = -20
// the shift is 1.5 * 30 = 45, and the corner lands at -30 + 45 = 15 pixels, which is 10 units.
rt::Matrix drawingMatrix(const rt::Rectangle& box) {
  constexpr double s = TwoFrameDialogArt::kScale;
  return rt::Matrix(s, 0, 0, s, s * (10 - box.x), s * (10 - box.y));
}
}  // namespace

TwoFrameDialogArt::TwoFrameDialogArt(rt::DisplayObjectContainer& dialog, const std::string& symbol,
                                     const std::vector<std::string>& buttons) {
  auto art = rt::Symbols::create(symbol);
  art->gotoAndStop(LexmoorMain::isIPHONE5 ? 2 : 1);
  // Both frames' children exist; those of the frame not shown are hidden.
  const auto first = art->getChildByName("mycontent");
  const std::string suffix = first && first->visible() ? "" : "2";
  content_ = EditorArt::clip(*art, "mycontent" + suffix);
  for (const auto& name : buttons)
    if (auto place = art->getChildByName(name + suffix)) places_[name] = place;

  auto holder = std::make_shared<rt::Sprite>();
  // A copy, because removeChild() and addChild() change the art's own list during the loop.
  std::vector<std::shared_ptr<rt::DisplayObject>> children(art->children().begin(), art->children().end());
  for (const auto& child : children) {
    art->removeChild(child);
    bool place = false;
    for (const auto& [name, p] : places_) place = place || p == child;
    // Button places and the header must not be baked into the background: the dialog puts live
    // buttons there, and the header's texts change.
    if (!place && child != content_ && child->visible()) holder->addChild(child);
  }
  const auto box = holder->getBounds(holder.get());
  // The 40 spare pixels cover the margin of 15 on both sides and leave 10 over: art 400 wide gives
  // 640 pixels.
  auto pixels = std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(kScale * box.width + 40)),
                                                 static_cast<int>(std::ceil(kScale * box.height + 40)), true, 0);
  pixels->draw(*holder, drawingMatrix(box), nullptr, rt::StageQuality::Best);
  background_ = std::make_shared<rt::Bitmap>(pixels, true);
  background_->setScaleX(1 / kScale);
  background_->setScaleY(1 / kScale);
  // Takes back the 10 units of margin, so the art appears at its original coordinates.
  background_->setX(box.x - 10);
  background_->setY(box.y - 10);
  dialog.addChildAt(background_, 0);

  // An empty clip stands in when the art has no header, so the code below and setHeader() need no
  // null check.
  if (!content_) content_ = std::make_shared<rt::MovieClip>();
  const auto contentBox = content_->getBounds(content_.get());
  contentPixels_ = std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(kScale * contentBox.width + 25)),
                                                    static_cast<int>(std::ceil(kScale * contentBox.height + 20)), true, 0);
  contentBitmap_ = std::make_shared<rt::Bitmap>(contentPixels_, true);
  contentBitmap_->setScaleX(1 / kScale);
  contentBitmap_->setScaleY(1 / kScale);
  contentBitmap_->setX(content_->x() + contentBox.x - 10);
  contentBitmap_->setY(content_->y() + contentBox.y - 10);
  dialog.addChild(contentBitmap_);
}

std::shared_ptr<ScrollBox> TwoFrameDialogArt::list(rt::DisplayObjectContainer& dialog, std::shared_ptr<ScrollRow> row) const {
  // The list runs from 160 below the art's top to 10 above its bottom.
  constexpr double kListTop = 160, kListBottomMargin = 200;
  // Short art still gets a list 100 high. A background 900 high leaves 700, which is 1050 in list
  // units, as the list is shown at 1 / 1.5.
  const double height = std::max(100.0, background_->height() - kListBottomMargin);
  auto list = std::make_shared<ScrollBox>(ScrollRenderer::Rows{std::move(row)}, 1, kRowWidth, height * kScale, false);
  list->setScaleX(1 / kScale);
  list->setScaleY(1 / kScale);
  list->setX(background_->x() + 10 + 23);
  list->setY(background_->y() + 10 + kListTop);
  // Index 1 is just above the background and below the header and buttons, which stay visible over
  // scrolled rows.
  dialog.addChildAt(list, 1);
  return list;
}

void TwoFrameDialogArt::setHeader(const std::string& title, const std::string& difficulty) {
  auto set = [this](const char* name, const std::string& text, double size, std::uint32_t color) {
    auto field = EditorArt::text(*content_, name);
    if (!field) return;
    rt::TextFormat format = field->defaultTextFormat();  // the art's own alignment
    format.font = "Arial Unicode MS";
    format.size = size;
    format.color = color;
    // The default format applies to text set afterwards, so it has to come before setText().
    field->setDefaultTextFormat(format);
    field->setText(text);
  };
  set("title_txt", title, 33, 0xFFFFFF);
  set("difficulty_txt", difficulty, 29, 0x000000);
  redrawContent();
}

void TwoFrameDialogArt::redrawContent() {
  const auto box = content_->getBounds(content_.get());
  // Drawing adds to what is there, so without clearing, the old texts would show through the new
  // ones.
  contentPixels_->fillRect({0, 0, double(contentPixels_->width()), double(contentPixels_->height())}, 0);
  contentPixels_->draw(*content_, drawingMatrix(box), nullptr, rt::StageQuality::Best);
  contentBitmap_->invalidate();
}

}  // namespace lexmoor
