/*
 * Renders one grid letter into a bitmap. The background and text field are children of a sprite
 * that is not itself added to the cell; they are laid out there and drawn into bitmapData_, which
 * the visible bitmap shows. Both the constructor and init end in redraw, so calling init again
 * picks up a new puzzle letter or a new theme.
 */
#include "games/lexmoor/TableCell.h"

#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/Shape.h"
#include "runtime/text/CaseMapping.h"
#include "runtime/text/TextField.h"

namespace lexmoor {

TableCell::TableCell(int column, int row, Lexmoor& controller)
    : controller_(controller),
      myj_(column),
      myi_(row),
      myGraph_(std::make_shared<rt::Sprite>()),
      char_(std::make_shared<rt::TextField>()),
      background_(std::make_shared<rt::Shape>()),
      bitmapData_(std::make_shared<rt::BitmapData>(0, 0)),
      myBitmap_(std::make_shared<rt::Bitmap>(nullptr, true)) {
  char_->setSelectable(false);
  char_->setAdvancedAntiAlias(true);
  myGraph_->addChild(background_);
  myGraph_->addChild(char_);
  addChild(myBitmap_);
  init();
}

TableCell::~TableCell() {
  if (bitmapData_) bitmapData_->dispose();
}

void TableCell::init() {
  const auto& table = controller_.table();
  tex_.clear();
  // A position outside the table leaves the letter empty, which redraw turns into an empty bitmap.
  if (myj_ < static_cast<int>(table.size()) && myi_ < static_cast<int>(table[myj_].size())) tex_ = table[myj_][myi_];
  redraw();
}

void TableCell::redraw() {
  ThemeInstance& theme = *Settings::presentTheme;
  // These sizes are static, so each redraw sets the grid unit for all cells from the current
  // theme.
  awidth = static_cast<int>(theme.tableCellDim().a);
  aheight = static_cast<int>(theme.tableCellDim().b);
  std::string shown = Settings::uppercase ? tex_ : rt::toLowerCase(tex_);
  // The final sigma has no upper-case form of its own position, so it is shown as the ordinary
  // capital.
  if (Settings::uppercase && shown == "ς") shown = "Σ";

  const FontSearchTable& font = theme.fontSearchTable();
  rt::TextFormat format;
  format.font = font.fontFamily;
  format.size = font.fontSize;
  format.color = static_cast<std::uint32_t>(font.letterColor);
  format.align = rt::TextAlign::Center;
  // Back to the full cell size before measuring, since an earlier redraw shrank the field around
  // its old glyph.
  char_->setWidth(awidth);
  char_->setHeight(aheight);
  char_->setDefaultTextFormat(format);
  char_->setText(shown);

  // Cells in the last column are 20 wider. With a puzzle width of 10 that is column 9, and a cell
  // width of 25 gives a bitmap 45 wide.
  const int extra = myj_ >= static_cast<int>(controller_.puzzleWidth()) - 1 ? 20 : 0;
  background_->graphics().clear();
  background_->graphics().beginFill(static_cast<std::uint32_t>(font.rectColor), font.rectAlpha);
  background_->graphics().drawRect(1, 1, awidth - 2 + extra, aheight - 2);
  background_->graphics().endFill();

  // The old pixels are released here, and both paths below must hand a new bitmap to myBitmap_.
  if (bitmapData_) bitmapData_->dispose();
  auto glyph = shown.empty() ? std::nullopt : char_->getCharBoundaries(0);
  if (!glyph) {
    // No glyph, no letter: an empty cell never keeps the letter of an earlier puzzle.
    bitmapData_ = std::make_shared<rt::BitmapData>(0, 0);
    myBitmap_->setBitmapData(bitmapData_);
    return;
  }
  char_->setWidth(glyph->width + 4);
  char_->setHeight(glyph->height + 5.5);
  // Centres the trimmed field: a glyph 11 wide gives a field of 15, which sits at x 5 in a cell of
  // 25.
  char_->setX(awidth / 2.0 - char_->fieldWidth() / 2);
  char_->setY(aheight / 2.0 - char_->fieldHeight() / 2);

  bitmapData_ = std::make_shared<rt::BitmapData>(awidth + extra, aheight + 2, true, 0x00000000);
  // The filter has to be set or cleared before draw, because the shadow becomes part of the
  // bitmap.
  if (theme.selectColorsSearchTable.shadow)
    myGraph_->setFilters({std::make_shared<rt::DropShadowFilter>(
        0, 0, static_cast<std::uint32_t>(theme.selectColorsSearchTable.shadowColor), 0.9, 4, 4, 2, 3)});
  else
    myGraph_->clearFilters();
  bitmapData_->draw(*myGraph_, {}, nullptr, rt::StageQuality::Best);
  myBitmap_->setBitmapData(bitmapData_);
}

}  // namespace lexmoor
