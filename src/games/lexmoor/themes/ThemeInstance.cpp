/*
 * Turns a theme's constant values into the tables the game screen reads. The fill step picks the
 * layout and art for the current screen class, creates the symbols and sound, and may flatten the
 * background into bitmaps. Readers then get that class's tables, with font family and size
 * refreshed from Settings on request. The static oldScreen selects the table set at every access,
 * so it must be settled before a theme is filled and stay the same until it is disposed.
 */
#include "games/lexmoor/themes/ThemeInstance.h"

#include <cmath>

#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/themes/ThemeSounds.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/sound/Sound.h"

namespace lexmoor {
namespace {

// isIPHONE5 counts only while oldScreen is true; otherwise the 1067 values win whatever it says.
const ThemeClassValues& classValues(const ThemeValues& v) {
  if (!ThemeInstance::oldScreen) return v.medium;
  return LexmoorMain::isIPHONE5 ? v.tall : v.small;
}

// Zero counts as a specific value, so black can override a common colour. In PoolEN's 1067 class
// the bubble text 0x111111 replaces 0x000000, while the fill of -1 keeps 0xFFFFFF.
double orCommon(double specific, double common) { return specific >= 0 ? specific : common; }
int orCommon(int specific, int common) { return specific >= 0 ? specific : common; }

ToolTable tool(double x, double y, const std::string& symbol) {
  ToolTable t;
  t.x = x;
  t.y = y;
  t.art = rt::Symbols::create(symbol);
  return t;
}

// Null objects and objects without a parent pass through untouched, so disposal may run on a theme
// that was never shown.
void detach(const std::shared_ptr<rt::DisplayObject>& object) {
  if (!object) return;
  if (auto parent = object->parent()) parent->removeChild(object);
}

// Takes every child out, frees the bitmaps among them, and leaves the container empty.
void emptyOut(const std::shared_ptr<rt::DisplayObjectContainer>& art) {
  while (art->numChildren() > 0) {
    auto child = art->removeChildAt(0);
    if (auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(child))
      bitmap->disposePixels();
  }
}

}  // namespace

ThemeInstance::~ThemeInstance() = default;

// Writes only the table set in force; the other set keeps its defaults. A negative shadow colour
// becomes shadow off with colour 0, so readers never see -1 as a colour.
void ThemeInstance::fill(const ThemeValues& v) {
  _fontSearchTable = {"", 0, v.letterColor, 0x000000, 0};
  selectColorsSearchTable = {v.selectionTint, 0xFFFFFF, v.foundColors, v.dotRadius, v.lineThickness, v.lineAlpha,
                             v.shadowColor >= 0, v.shadowColor >= 0 ? v.shadowColor : 0};
  monochromeColor = v.monochromeColor;
  aMarkerColor = v.markerColor;
  successSoundName = v.successSound;
  ThemeSounds::add();
  successSound = std::make_shared<rt::Sound>(v.successSound);

  const ThemeClassValues& c = classValues(v);
  const ThemeLayout& l = c.layout;
  ThemeClassTables& t = tablesInForce();
  t.background = rt::Symbols::create(c.art.background);
  t.posSearchTable = {l.gridX, l.gridY};
  t.tableCellDim = {l.cellWidth, l.cellHeight};
  t.timer = {l.watchX, l.watchY, v.watchTint, v.watchFont, orCommon(c.watchFontSize, v.watchFontSize)};
  t.newGameTools = tool(l.newGameX, l.newGameY, c.art.newGame);
  t.menuTools = tool(l.menuX, l.menuY, c.art.menu);
  t.hintTools = tool(l.hintX, l.hintY, c.art.hint);
  t.hintTools.spriteTint = v.spriteTint;
  t.hintTools.spriteAlpha = v.spriteAlpha;
  WordListTable& w = t.menuToolsEasy;
  w.width = l.listWidth;
  w.x = l.listX;
  w.y = l.listYOther;
  w.openTint = v.openTint;
  w.foundTint = v.foundTint;
  w.foundAlpha = v.foundAlpha;
  w.rowHeight = orCommon(c.rowHeight, v.rowHeight);
  t.menuToolsHard = {l.listYHard, l.listYOther};
  t.infoMessy = {"Arial Unicode MS", 36, 0, 320, l.bubbleLowerEdge, orCommon(c.bubbleFill, v.bubbleFill),
                 orCommon(c.bubbleText, v.bubbleText)};
  // This has to follow the background's creation, since flattening replaces t.background with a
  // bitmap drawn from that art.
  if (v.flattens) flatenBackgrounds();
}

std::shared_ptr<rt::DisplayObject> ThemeInstance::background() const { return tables().background; }

// Both list getters write to and return this one table, so a reference from one shows the other's
// y after the next call. With PoolEN's 1136 values, y switches between 794 and 798.
WordListTable& ThemeInstance::wordListWithFont() {
  WordListTable& w = tablesInForce().menuToolsEasy;
  w.fontFamily = Settings::fontName();
  w.fontSize = Settings::menuFontSize();
  return w;
}

const WordListTable& ThemeInstance::menuToolsEasy() {
  WordListTable& w = wordListWithFont();
  w.y = tablesInForce().menuToolsHard.yOther;
  return w;
}

const WordListTable& ThemeInstance::menuToolsHard() {
  WordListTable& w = wordListWithFont();
  w.y = tablesInForce().menuToolsHard.yHard;
  return w;
}

const FontSearchTable& ThemeInstance::fontSearchTable() {
  _fontSearchTable.fontFamily = Settings::fontName();
  _fontSearchTable.fontSize = Settings::fontSize();
  return _fontSearchTable;
}

// In colourful mode each call uses up a colour, so call it once per found line: with PoolEN's five
// colours the sixth call returns 0xF80446 again. Otherwise the monochrome colour is used, or the
// first found colour if that is -1. An empty list yields the monochrome colour or black.
int ThemeInstance::foundColor() {
  const auto& colors = selectColorsSearchTable.foundColors;
  if (colors.empty()) return monochromeColor >= 0 ? monochromeColor : 0;
  if (Settings::isColorful()) {
    int color = colors[foundInd_ % colors.size()];
    foundInd_ = (foundInd_ + 1) % static_cast<int>(colors.size());
    return color;
  }
  return monochromeColor != -1 ? monochromeColor : colors.front();
}

// Splits the art into an opaque back bitmap and, if there is a second child, a transparent
// overBackground. That child is taken out before measuring and drawing, so it neither affects the
// size nor appears in the back layer.
void ThemeInstance::flatenBackgrounds() {
  ThemeClassTables& t = tablesInForce();
  auto art = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(t.background);
  if (!art) return;
  std::shared_ptr<rt::DisplayObject> over;
  if (art->numChildren() > 1) over = art->removeChildAt(1);
  auto bounds = art->getBounds(art.get());
  // The bitmap starts at the art's origin, so its size is the right and lower edge, not the bare
  // extent: bounds from x 10 with width 630 need 640 pixels. At least one pixel is kept for empty
  // art.
  int width = std::max(1, static_cast<int>(bounds.x + bounds.width));
  int height = std::max(1, static_cast<int>(bounds.y + bounds.height));
  if (over) {
    auto overData = std::make_shared<rt::BitmapData>(width, height, true, 0x00000000);
    overData->draw(*over, rt::Matrix(1, 0, 0, 1, over->x(), over->y()));
    overBackground = std::make_shared<rt::Bitmap>(overData, true);
  }
  auto backData = std::make_shared<rt::BitmapData>(width, height, false, 0xFF000000);
  backData->draw(*art);
  // Emptying frees the source bitmaps' pixels, so it must wait until the drawing is done.
  emptyOut(art);
  t.background = std::make_shared<rt::Bitmap>(backData, true);
  if (auto overArt = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(over)) emptyOut(overArt);
}

// Takes the theme's objects off their parents before dropping them, and frees the pixels of bitmap
// backgrounds. A repeated call finds only null pointers and does nothing more.
void ThemeInstance::dispose() {
  ThemeClassTables& t = tablesInForce();
  if (t.background) {
    detach(t.background);
    if (auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(t.background))
      bitmap->disposePixels();
    t.background.reset();
  }
  if (overBackground) {
    detach(overBackground);
    overBackground->disposePixels();
    overBackground.reset();
  }
  for (ToolTable* tool : {&t.menuTools, &t.hintTools, &t.newGameTools}) detach(tool->art);
  for (ThemeClassTables* c : {&_tables, &_tables2}) c->menuTools = c->hintTools = c->newGameTools = ToolTable{};
  successSound.reset();
}

}  // namespace lexmoor
