/*
 * Composes a still picture of the game screen for one theme and can save it as a PNG through
 * cairo. Rendering sets the static screen values, makes the theme, and stacks background, grid,
 * over layer, tool bar and word list under one root, where later children cover earlier ones. The
 * helpers each add their part to that root, taking places, fonts and tints from the theme and the
 * puzzle from the constants at the top. The root is drawn into a bitmap before the theme is
 * disposed of.
 */
#include "ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <array>

#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/themes/ThemeCatalogue.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace lexmoor {
namespace {

// A sample puzzle: HARBOR across the top, CASTLE down column 8, MOON on a diagonal; row 9 is
// dropped in the 960 class. Umlauts and accents show whether the letter font covers them.
constexpr std::array<const char*, 10> kGrid = {
    "QHARBORÄWE", "LTNVEPXCSB", "RIMGUKACÖD", "FZOSOYLSTJ", "PHÉOWIDTRM",
    "VBKUNAZLEG", "YSDEFRNEOQ", "ÜWAPITKGLH", "JXCMOSUFAR", "EDNÑTBIVYP"};
// Column and row of the first and last cell, counted from 0. {1, 0, 6, 0} covers columns 1 to 6 of
// the top row, which spell HARBOR.
struct Line {
  int c0, r0, c1, r1;
};
constexpr Line kFound[] = {{1, 0, 6, 0}, {7, 1, 7, 6}, {2, 2, 5, 5}};
constexpr std::array<const char*, 15> kWords = {"HARBOR", "LANTERN", "PEPPER", "CASTLE", "VELVET",
                                                "MOON",   "ORCHID",  "TIGER",  "WALNUT", "ANCHOR",
                                                "SPIRAL", "CANYON",  "ÉCLAIR", "BISCUIT", "NUTMEG"};
// Indexes into kWords: HARBOR, CASTLE and MOON. Reordering the words means changing these numbers
// too.
constexpr bool isFound(std::size_t word) { return word == 0 || word == 3 || word == 5; }

// The field comes back with its text already set, because callers measure it at once to centre a
// letter or size a column.
std::shared_ptr<rt::TextField> text(const std::string& s, const std::string& font, double size, int color) {
  auto field = std::make_shared<rt::TextField>();
  rt::TextFormat format;
  format.font = font;
  format.size = size;
  format.color = static_cast<std::uint32_t>(color);
  field->setDefaultTextFormat(format);
  field->setAutoSize(rt::TextAutoSize::Left);
  field->setText(s);
  return field;
}

// Lines and letters go into two sprites with the same origin. The lines are added first, so the
// letters stay readable on top of them.
void addGrid(rt::Sprite& root, ThemeInstance& theme, int rows) {
  const auto& pos = theme.posSearchTable();
  const auto& cell = theme.tableCellDim();
  const auto& colors = theme.selectColorsSearchTable;
  auto lines = std::make_shared<rt::Sprite>();
  lines->setX(pos.a);
  lines->setY(pos.b);
  for (const Line& l : kFound) {
    // A line with either end below the last visible row is left out whole, not shortened.
    if (std::max(l.r0, l.r1) >= rows) continue;
    auto layer = std::make_shared<rt::Shape>();
    layer->graphics().lineStyle(colors.lineThickness, 0x000000);
    int w = static_cast<int>(cell.a), h = static_cast<int>(cell.b);
    // The half cell puts both ends at cell centres: with cells 60 wide, columns 1 to 6 give a line
    // from x 90 to x 390.
    layer->graphics().moveTo((l.c0 + 0.5) * w, (l.r0 + 0.5) * h);
    layer->graphics().lineTo((l.c1 + 0.5) * w, (l.r1 + 0.5) * h);
    // The stroke is drawn in black and gets its colour here; if no transform comes back, it stays
    // black.
    if (auto tint = Settings::createColorTransform(theme.foundColor())) layer->setColorTransform(*tint);
    layer->setAlpha(colors.alpha);
    lines->addChild(layer);
  }
  root.addChild(lines);

  const auto& letters = theme.fontSearchTable();
  auto grid = std::make_shared<rt::Sprite>();
  grid->setX(pos.a);
  grid->setY(pos.b);
  for (int r = 0; r < rows; ++r) {
    std::string row = kGrid[static_cast<std::size_t>(r)];
    // `c` counts cells and `i` counts bytes; they drift apart after the first accented letter.
    for (int c = 0, i = 0; c < 10; ++c) {
      // A lead byte of 0xC0 or more is taken as the start of a two-byte letter, as in Ä (C3 84).
      // This holds for letters up to U+07FF; a longer sequence in kGrid would be cut apart. The
      // cast is needed because plain char may be signed.
      int length = (static_cast<unsigned char>(row[i]) >= 0xC0) ? 2 : 1;
      auto letter = text(row.substr(i, length), letters.fontFamily, letters.fontSize, letters.letterColor);
      i += length;
      // Centres the letter by its measured size: in column 2 of 60-wide cells, a field 20 wide
      // lands at 120 + 30 - 10 = 140.
      letter->setX(c * cell.a + cell.a / 2 - letter->fieldWidth() / 2);
      letter->setY(r * cell.b + cell.b / 2 - letter->fieldHeight() / 2);
      if (colors.shadow) {
        letter->setFilters({std::make_shared<rt::DropShadowFilter>(0, 0, colors.shadowColor, 0.9, 4, 4, 2, 3)});
      }
      grid->addChild(letter);
    }
  }
  root.addChild(grid);
}

void addToolBar(rt::Sprite& root, ThemeInstance& theme, bool pressed) {
  for (const ToolTable* tool : {&theme.newGameTools(), &theme.menuTools(), &theme.hintTools()}) {
    // A theme may have no art for a tool group, which is then left out.
    if (!tool->art) continue;
    // Frames count from 1, so the normal look is frame 1 and the pressed one frame 2.
    tool->art->gotoAndStop(pressed ? 2 : 1);
    tool->art->setX(tool->x);
    tool->art->setY(tool->y);
    root.addChild(tool->art);
  }
  const auto& t = theme.timer();
  auto watch = std::make_shared<rt::Sprite>();
  auto digits = text("02:15", t.fontFamily, t.fontSize, 0x333333);
  digits->setY(10);
  watch->addChild(digits);
  watch->setX(t.x);
  watch->setY(t.y);
  // The tint is set on the sprite, so it works on the dark grey digits inside it.
  if (auto tint = Settings::createColorTransform(t.tint)) watch->setColorTransform(*tint);
  root.addChild(watch);
}

// Works in two passes: the first builds the rows and finds the widest word of each column, the
// second sets the x positions, which depend on all three widths.
void addWordList(rt::Sprite& root, ThemeInstance& theme) {
  const auto& list = theme.menuToolsHard();
  auto panel = std::make_shared<rt::Sprite>();
  panel->setX(list.x);
  panel->setY(list.y);
  std::vector<std::shared_ptr<rt::Sprite>> rows;
  std::array<double, 3> blockWidth{};
  for (std::size_t k = 0; k < kWords.size(); ++k) {
    auto row = std::make_shared<rt::Sprite>();
    auto word = text(kWords[k], list.fontFamily, list.fontSize, 0x000000);
    row->addChild(word);
    int tintColor = isFound(k) ? list.foundTint : list.openTint;
    if (isFound(k)) {
      // `w` is 14 wider than the text and the stroke ends at w - 15, one unit before the text
      // does. At font size 20, `h` is 32.5 and the stroke rises from y 16.25 to 9.25.
      double w = word->textWidth() + 14, h = list.fontSize * 1.3 + 6.5;
      auto strike = std::make_shared<rt::Shape>();
      strike->graphics().lineStyle(3, 0x000000, 0.7);
      strike->graphics().moveTo(-2, h / 2);
      strike->graphics().lineTo(w - 15, h / 2 - 7);
      row->addChild(strike);
      row->setAlpha(list.foundAlpha);
    }
    if (auto tint = Settings::createColorTransform(tintColor)) row->setColorTransform(*tint);
    // Fills column by column: word 7, TIGER, goes to column 1, row 2. There are three column
    // widths, so kWords may hold 15 words at most.
    std::size_t column = k / 5;
    blockWidth[column] = std::max(blockWidth[column], word->textWidth() + 10);
    row->setY(static_cast<double>(k % 5) * list.rowHeight);
    rows.push_back(row);
  }
  // Justified: first column at the left edge, last ending at the right edge, equal gaps.
  double W = list.width;
  // With W = 600 and blocks of 150, 160 and 130, 160 is left over, so each gap is 80 and the
  // columns start at 0, 230 and 470.
  std::array<double, 3> left = {0, blockWidth[0] + (W - blockWidth[0] - blockWidth[1] - blockWidth[2]) / 2,
                                W - blockWidth[2]};
  for (std::size_t k = 0; k < rows.size(); ++k) {
    rows[k]->setX(left[k / 5]);
    panel->addChild(rows[k]);
  }
  root.addChild(panel);
}

}  // namespace

// The name becomes part of the PNG file names, so each class needs its own.
const ContactSheet::ScreenClass ContactSheet::kClasses[3] = {
    {"1136", 1136, 10, true, true}, {"960", 960, 9, false, true}, {"1067", 1067, 10, false, false}};

std::shared_ptr<rt::BitmapData> ContactSheet::render(const ThemeEntry& entry, const ScreenClass& screen, bool pressed) {
  // These are static and keep their values after the call, so every render sets all three, and
  // before make() so that the theme is built under them. Two renders must not run at the same
  // time.
  LexmoorMain::isIPHONE5 = screen.isIPHONE5;
  LexmoorMain::screenHeightOrig = screen.height;
  ThemeInstance::oldScreen = screen.oldScreen;
  auto theme = entry.make();

  auto root = std::make_shared<rt::Sprite>();
  if (auto background = theme->background()) root->addChild(background);
  addGrid(*root, *theme, screen.rows);
  if (theme->overBackground) root->addChild(theme->overBackground);
  addToolBar(*root, *theme, pressed);
  addWordList(*root, *theme);

  // The bitmap is opaque and starts black, which shows wherever the theme draws nothing.
  auto picture = std::make_shared<rt::BitmapData>(640, screen.height, false, 0xFF000000);
  picture->draw(*root, {}, nullptr, rt::StageQuality::Best);
  // Comes after the drawing because the root still holds the theme's own art.
  theme->dispose();
  return picture;
}

// Returns false on any cairo failure, such as a path that cannot be written; the caller has to
// report it.
bool ContactSheet::writePng(const rt::BitmapData& picture, const std::string& path) {
  return cairo_surface_write_to_png(picture.surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace lexmoor
