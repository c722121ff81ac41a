/*
 * Runs the letter grid of a word search from press to found word. A press opens a selection, a
 * per-frame listener follows the finger and snaps the end through SelectionGeometry, and the
 * letters read from the controller's table are compared with the placed words. A match is accepted
 * during the drag, on release or on a second tap, and it updates the found set, score, line layers
 * and menu. Letters and found lines are painted from sprites into two bitmaps, so changes to those
 * sprites show only after a repaint. Call initialize before setStatus, because it resets the state
 * that setStatus fills.
 */
#include "games/lexmoor/SearchTable.h"

#include <algorithm>
#include <cmath>

#include "games/lexmoor/GameSounds.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/TableCell.h"
#include "games/lexmoor/menu/Menu.h"
#include "games/lexmoor/statistics/Statistics.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "games/lexmoor/tools/ToolPanel.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Utf8.h"
#include "runtime/time/Random.h"
#include "runtime/time/Scheduler.h"

namespace lexmoor {
namespace {
// The line surface is 1.1 times the controller's size and its bitmap is shrunk by the same factor,
// so the two cancel out on screen. Boxes passed to linesData_ must be multiplied by it.
constexpr double kLinesScale = 1.1;
constexpr double kCellsTop = 80;  // glyph parts above the first row stay inside the surface

// Works on code points because a sigma takes more than one byte in UTF-8. "ΛΟΓΟς" becomes "ΛΟΓΟΣ".
void replaceFinalSigma(std::string& letters) {
  std::u32string text = rt::decodeUtf8(letters);
  std::replace(text.begin(), text.end(), U'ς', U'Σ');
  letters = rt::encodeUtf8(text);
}
}  // namespace

SearchTable::SearchTable(Lexmoor& controller)
    : controller_(controller),
      cellSprite_(std::make_shared<rt::Sprite>()),
      solved_(std::make_shared<rt::Sprite>()),
      leftHand_(std::make_shared<rt::Sprite>()),
      selectTop_(std::make_shared<rt::Sprite>()),
      select_(std::make_shared<rt::Shape>()) {
  setName("searchTable");
  // The surface is transparent, so the areas without lines let what lies behind show through.
  linesData_ = std::make_shared<rt::BitmapData>(static_cast<int>(kLinesScale * controller_.width()),
                                                static_cast<int>(kLinesScale * controller_.height()), true, 0);
  myBitmap_ = std::make_shared<rt::Bitmap>(linesData_, true);
  myBitmap_->setScaleX(1 / kLinesScale);
  myBitmap_->setScaleY(1 / kLinesScale);
  addChild(myBitmap_);
  selectTop_->addChild(select_);
  selectTop_->setCacheAsBitmap(true);
  selectTop_->setMouseEnabled(false);
  addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) { mouseDown(e); });
  // The release is listened for on the stage, so a drag that ends outside the table still
  // finishes. The id check keeps a repeated event from adding a second listener.
  addEventListener("addedToStage", [this](rt::Event&) {
    if (auto* s = stage(); s && !stageUpListener_) {
      upStage_ = s;
      stageUpListener_ = s->addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { mouseUp(true); });
    }
  });
  // Undoes the stage listener and the frame listener, both of which capture this, and zeroes the
  // id so that a later return to the stage registers again.
  addEventListener("removedFromStage", [this](rt::Event&) {
    if (stageUpListener_ && upStage_) upStage_->removeEventListener(stageUpListener_);
    upStage_ = nullptr;
    stageUpListener_ = 0;
    stopFrames();
  });
}

SearchTable::~SearchTable() {
  // The frame callback captures this and must not outlive the table.
  stopFrames();
  if (linesData_) linesData_->dispose();
  if (cellsData_) cellsData_->dispose();
}

// Built anew on each call, so it follows the controller's current puzzle size and the current cell
// size.
SelectionGeometry SearchTable::geometry() const {
  return SelectionGeometry(static_cast<int>(controller_.puzzleWidth()), static_cast<int>(controller_.puzzleHeight()),
                           TableCell::awidth, TableCell::aheight);
}

// Starts a puzzle with empty progress and takes difficulty and language from the settings;
// setStatus may replace both afterwards. The argument is not used.
void SearchTable::initialize(int) {
  lines_.clear();
  shownWords_.clear();
  myDiff_ = Settings::difficulty;
  myLang_ = Settings::getChosenLang();
  solved_->removeChildren();
  select_->graphics().clear();
  playerSolved_ = 0;
  clicks_ = 0;
  hintsUsed_ = 0;
  unsetSelection();
  first_ = true;
  // Cells, surfaces and the theme listener are kept between puzzles. Building them again would
  // stack duplicates.
  if (grid_.empty()) drawTable();
  refresh();
}

void SearchTable::drawTable() {
  const int w = static_cast<int>(controller_.puzzleWidth());
  const int h = static_cast<int>(controller_.puzzleHeight());
  for (int row = 0; row < h; ++row)
    for (int column = 0; column < w; ++column) {
      // Cells are stored row by row. They hang under cellSprite_, which is not a child of the
      // table: refresh paints it into cellsData_, and that bitmap is what shows.
      auto cell = std::make_shared<TableCell>(column, row, controller_);
      grid_.push_back(cell);
      cellSprite_->addChild(cell);
    }
  cellsData_ = std::make_shared<rt::BitmapData>(static_cast<int>(controller_.width()),
                                                static_cast<int>(controller_.height()), true, 0);
  cellsBitmap_ = std::make_shared<rt::Bitmap>(cellsData_, true);
  // Cancels the kCellsTop offset that refresh adds to each cell, so row 0 still appears at the
  // table's y = 0.
  cellsBitmap_->setY(-kCellsTop);
  addChild(cellsBitmap_);
  // A fully transparent strip, 40 units wide, to the left of the grid. For a press there,
  // cellUnderPoint clamps the negative x to column 0.
  leftHand_->graphics().beginFill(0x000000, 0);
  leftHand_->graphics().drawRect(0, 0, 40, controller_.height());
  leftHand_->graphics().endFill();
  leftHand_->setX(-40);
  addChild(leftHand_);
  // Stacking order from the bottom: found lines, letters, left strip, live selection.
  setChildIndex(myBitmap_.get(), 0);
  addChild(selectTop_);
  controller_.addEventListener(Settings::NEW_THEME, [this](rt::Event&) { refresh(); });
}

// Writes six entries in the order setStatus reads them. The found words of entry [6] are not among
// them, which is why setStatus treats that entry as optional.
nlohmann::json SearchTable::status() const {
  nlohmann::json lines = nlohmann::json::array();
  for (const auto& l : lines_) lines.push_back({l[0], l[1], l[2], l[3]});
  return nlohmann::json::array({playerSolved_, clicks_, hintsUsed_, lines, myDiff_, myLang_});
}

// Restores progress without sounds, statistics or the finished check, since those words were
// already counted. A missing entry among the first four makes at() throw.
void SearchTable::setStatus(const nlohmann::json& s) {
  playerSolved_ = s.at(0).get<int>();
  clicks_ = s.at(1).get<double>();
  hintsUsed_ = s.at(2).get<int>();
  // The puzzle keeps the difficulty and word list it was built with, not today's settings.
  if (s.size() > 5 && s[4].is_string() && s[5].is_string()) {
    myDiff_ = s[4].get<std::string>();
    myLang_ = s[5].get<std::string>();
  }
  const auto& words = controller_.tableWordsPlaced();
  // Found words are matched by their text and turned into indexes of the current placed list. A
  // string that matches no placed word is ignored.
  if (s.size() > 6 && s[6].is_array())
    for (const auto& found : s[6]) {
      if (!found.is_string()) continue;
      for (std::size_t k = 0; k < words.size(); ++k)
        if (!isFound(static_cast<int>(k)) && words[k] == found.get<std::string>()) shownWords_.insert(static_cast<int>(k));
    }
  const auto g = geometry();
  // Each saved line is rebuilt as a layer and as an entry in lines_, in the saved order, so a
  // later status call writes the same list.
  for (const auto& l : s.at(3)) {
    Line line{l.at(0).get<int>(), l.at(1).get<int>(), l.at(2).get<int>(), l.at(3).get<int>()};
    addLineLayer(g.centre({line[0], line[1]}), g.centre({line[2], line[3]}));
    lines_.push_back(line);
  }
  unsetSelection();
  redraw();
}

// Applies the current theme to everything drawn: existing lines are rescaled and retinted, cells
// are placed and initialised again, and both surfaces are repainted. A selection in progress is
// dropped.
void SearchTable::refresh() {
  ThemeInstance& theme = *Settings::presentTheme;
  unsetSelection();
  select_->graphics().clear();
  successSound_ = theme.successSound;
  const auto& dim = theme.tableCellDim();
  // The old size is -1 until the first refresh, so there is nothing to rescale then.
  if (oldCellwidth_ > 0 && solved_->numChildren() > 0) {
    auto bounds = solved_->getBounds(solved_.get());
    if (bounds.width > 10 && bounds.height > 10)
      for (int i = solved_->numChildren() - 1; i >= 0; --i) {
        auto layer = solved_->getChildAt(i);
        // Scales by new size over old size. Going from cells 40 wide to 50 multiplies the layer's
        // scale by 1.25, on top of earlier changes.
        layer->setScaleX(layer->scaleX() * dim.a / oldCellwidth_);
        layer->setScaleY(layer->scaleY() * dim.b / oldCellheight_);
        if (auto tint = Settings::createColorTransform(theme.foundColor())) layer->setColorTransform(*tint);
        layer->setAlpha(theme.selectColorsSearchTable.alpha);
      }
  }
  setX(theme.posSearchTable().a);
  setY(theme.posSearchTable().b);
  selectTop_->setAlpha(theme.selectColorsSearchTable.alpha);
  tintSelection();  // the very first drag of this theme shows in its colour too
  for (const auto& cell : grid_) {
    cell->setX(cell->myj() * dim.a);
    cell->setY(kCellsTop + cell->myi() * dim.b);
    cell->init();
  }
  // Stored only after the layers were rescaled, because the ratio above needs the previous size.
  oldCellwidth_ = dim.a;
  oldCellheight_ = dim.b;
  if (cellsData_) {
    cellsData_->fillRect(cellsData_->rect(), 0);
    // The box is 8 units larger on the near sides and about 9 on the far sides, for glyph parts
    // outside the measured bounds. Bounds from 0 to 400 give a box from -8 to 409.
    const auto cells = cellSprite_->getBounds(cellSprite_.get());
    cellsData_->draw(*cellSprite_, {}, nullptr, rt::StageQuality::High,
                     rt::Rectangle{std::floor(cells.x) - 8, std::floor(cells.y) - 8, std::ceil(cells.width) + 17,
                                   std::ceil(cells.height) + 17});
  }
  redraw();
}

void SearchTable::redraw() {
  // Clears the whole surface first, because lines may have shrunk or vanished and would leave
  // pixels outside the new bounds.
  linesData_->fillRect(linesData_->rect(), 0);
  redrawLinesWithin(solved_->getBounds(solved_.get()));
}

// Lines only ever cover the grid: drawing within their box keeps the rest of the surface empty,
// which the display then skips.
void SearchTable::redrawLinesWithin(const rt::Rectangle& area) {
  // A hint marker goes away whenever lines are repainted.
  removeLinse();
  if (area.isEmpty()) return;
  // Bounds are scaled to surface pixels and widened against cut edges. An x of 105 and a width of
  // 205 scale to 115.5 and 225.5, giving a box from 112 that is 233 wide.
  const rt::Rectangle box{std::floor(area.x * kLinesScale) - 3, std::floor(area.y * kLinesScale) - 3,
                          std::ceil(area.width * kLinesScale) + 7, std::ceil(area.height * kLinesScale) + 7};
  linesData_->fillRect(box, 0);
  // All layers are drawn but clipped to the box, so older lines crossing it are restored after the
  // clearing above.
  linesData_->draw(*solved_, rt::Matrix(kLinesScale, 0, 0, kLinesScale, 0, 0), nullptr, rt::StageQuality::High, box);
}

// Reads the stage's current pointer position instead of an event, so the frame listener can poll
// it. Empty while the table is off the stage.
std::optional<GridPoint> SearchTable::fingerInGrid() const {
  auto* s = stage();
  if (!s) return std::nullopt;
  const auto p = globalToLocal({s->mouseX(), s->mouseY()});
  return GridPoint{p.x, p.y};
}

void SearchTable::mouseDown(rt::Event& event) {
  // Counts every press that arrives, including those that hit no cell.
  clicks_ += 1;
  auto* mouse = dynamic_cast<rt::MouseEvent*>(&event);
  if (!mouse) return;
  const auto local = globalToLocal({mouse->stageX, mouse->stageY});
  const auto g = geometry();
  const auto cell = g.cellUnderPoint({local.x, local.y});
  if (!cell) {
    unsetSelection();
    return;
  }
  // A tap leaves its selection pending, so a second press can complete it.
  if (selection_) {
    // Two taps: the pending end and this cell make a selection of their own.
    selection_->start = selection_->end;
    selection_->end = *cell;
    mouseUp(false);
  }
  // False when the pair was rejected and its end is this cell; mouseMoved then leaves the solid
  // dot that mouseUp drew. With no selection left, or on a first press, it is true and forces the
  // soft dot to appear at once.
  first_ = !selection_ || !(selection_->end == *cell);
  selection_ = Selection{*cell, *cell};
  woosh_ = false;
  mouseMoved();
  first_ = false;
  // An id from another scheduler generation counts as no listener, so the table registers again.
  if (!frameListener_ || frameGeneration_ != rt::Scheduler::instance().generation()) {
    frameGeneration_ = rt::Scheduler::instance().generation();
    frameListener_ = rt::Scheduler::instance().addFrameListener([this] { mouseMoved(); });
  }
}

void SearchTable::stopFrames() {
  // The id is removed only from the generation that issued it, since in another one it could
  // belong to someone else. Calling this twice does no harm.
  if (frameListener_ && frameGeneration_ == rt::Scheduler::instance().generation())
    rt::Scheduler::instance().removeFrameListener(frameListener_);
  frameListener_ = 0;
}

// Called on each frame of a drag, and directly on press and release. It updates the end of the
// selection and may accept a word.
void SearchTable::mouseMoved() {
  const auto finger = fingerInGrid();
  if (!finger) return;
  const auto g = geometry();
  const auto cell = g.cellUnderPoint(*finger);
  if (!cell || !selection_ || !Lexmoor::playable()) return;
  // Nothing changed since the last call, so redrawing and matching are skipped.
  if (selection_->end == *cell && !first_) return;
  selection_->end = *cell;
  if (SelectionGeometry::selectionLength(selection_->start, selection_->end) == 0) {
    if (auto tools = controller_.myTools()) tools->setInfoMessy("");
    drawSelection(Style::Soft);
    return;
  }
  // Plays once per press, on first leaving the start cell; mouseDown resets the flag.
  if (!woosh_) GameSounds::woosh();
  woosh_ = true;
  // The raw cell under the finger gives way to the end snapped to one of the eight directions.
  if (auto end = g.dragEnd(selection_->start, *finger)) selection_->end = *end;
  checkInfo();
  // checkInfo may have accepted the word and cleared the selection, hence the second test.
  if (selection_) drawSelection(Style::Soft);
}

// Needs a live selection. The table is indexed by column first, then row, and cells outside it add
// nothing. Letters come in drag order, from start to end.
std::string SearchTable::readLetters() const {
  std::string letters;
  const auto& table = controller_.table();
  for (const auto& c : SelectionGeometry::selectionCells(selection_->start, selection_->end))
    if (c.column >= 0 && c.column < static_cast<int>(table.size()) && c.row >= 0 &&
        c.row < static_cast<int>(table[c.column].size()))
      letters += table[c.column][c.row];
  if (Settings::uppercase && Lexmoor::specialLanguage == "greek") replaceFinalSigma(letters);
  return letters;
}

// Returns the lowest index not yet found, so a word placed twice can be found twice. Returns -1
// when nothing matches.
int SearchTable::matchOf(const std::string& letters) const {
  const auto& words = controller_.tableWordsPlaced();
  for (std::size_t k = 0; k < words.size(); ++k)
    if (!isFound(static_cast<int>(k)) && words[k] == letters) return static_cast<int>(k);
  return -1;
}

void SearchTable::checkInfo() {
  if (SelectionGeometry::selectionLength(selection_->start, selection_->end) == 0) return;
  std::string letters = readLetters();
  std::string shown = letters;
  // Only the displayed text is reversed; matching uses the letters in drag order.
  if (Lexmoor::specialLanguage == "hebrew") shown = rt::reversedUtf8(letters);
  if (auto tools = controller_.myTools()) tools->setInfoMessy(shown);
  // A complete word is accepted while the finger is still down.
  if (matchOf(letters) >= 0) mouseUp(false);
}

// Judges the current selection. True means that the finger was lifted; false is passed by the live
// match and by the second tap, which leave the frame listener running.
void SearchTable::mouseUp(bool released) {
  if (released) {
    // A quick flick lifts the finger in the frame of its last move: judge where it let go.
    if (frameListener_) mouseMoved();
    // Comes after the last mouseMoved, which may already have accepted a word; the check for an
    // empty selection below covers that.
    stopFrames();
    auto menu = controller_.menu();
    if (!(menu && menu->ishighlighted()))
      if (auto tools = controller_.myTools()) tools->setInfoMessy("");
  }
  if (!selection_) return;
  const auto g = geometry();
  const auto inside = [&](GridCell c) { return g.isStraight(c, c); };  // a single cell is straight when inside
  if (!inside(selection_->start) || !inside(selection_->end)) {
    unsetSelection();
    return;
  }
  // A plain tap: the selection is kept as the pending end for the next press.
  if (SelectionGeometry::selectionLength(selection_->start, selection_->end) == 0) {
    drawSelection(Style::Solid);
    if (auto tools = controller_.myTools()) tools->setInfoMessy("");
    tintSelection();
    return;
  }
  // Two taps can name cells that share no line. The selection stays, so the second cell can begin
  // another pair.
  if (!g.isStraight(selection_->start, selection_->end)) {
    drawSelection(Style::Solid);
    if (released)
      if (auto tools = controller_.myTools()) tools->setInfoMessy("");
    tintSelection();
    return;
  }
  const std::string letters = readLetters();
  const int match = matchOf(letters);
  if (match >= 0) {
    accept(match, letters);
  } else {
    drawSelection(Style::Solid);
  }
  tintSelection();
}

// Records a found word. The line must be built from the selection before unsetSelection clears it,
// and index must be a word not yet found, or the score would count it twice.
void SearchTable::accept(int index, const std::string& letters) {
  ThemeInstance& theme = *Settings::presentTheme;
  removeLinse();
  const auto g = geometry();
  addLineLayer(g.centre(selection_->start), g.centre(selection_->end));
  lines_.push_back({selection_->start.column, selection_->start.row, selection_->end.column, selection_->end.row});
  select_->graphics().clear();
  unsetSelection();
  shownWords_.insert(index);
  ++playerSolved_;
  // Credits the difficulty the puzzle was built with, which may differ from the current setting.
  Statistics::addOneWord(myDiff_);
  GameSounds::play(theme.successSound);
  // The last word dispatches DONE, and a listener may destroy this table. The token is taken
  // beforehand and tested before members are touched again.
  auto alive = aliveToken();
  endSolutionWord(letters);
  // Only the new line's box changes; the lines under it are drawn again there, in their order.
  if (*alive) redrawLinesWithin(solved_->getChildAt(solved_->numChildren() - 1)->getBounds(solved_.get()));
}

void SearchTable::endSolutionWord(const std::string& letters) {
  if (auto menu = controller_.menu()) menu->removeWord(letters);
  if (controller_.wordsPlaced().size() <= static_cast<std::size_t>(playerSolved_)) weAreFinished();
}

void SearchTable::weAreFinished() {
  GameSounds::applause();
  dispatchEvent(DONE);
}

// Appends one child per found line, so the newest is always last, as accept relies on. Shapes are
// drawn in black and take the theme's colour from the transform. Equal points give a dot.
void SearchTable::addLineLayer(GridPoint from, GridPoint to) {
  ThemeInstance& theme = *Settings::presentTheme;
  const auto& colors = theme.selectColorsSearchTable;
  auto layer = std::make_shared<rt::Shape>();
  auto& gr = layer->graphics();
  if (from.x == to.x && from.y == to.y) {
    gr.beginFill(0x000000, 1);
    gr.drawCircle(from.x, from.y, colors.dotRadius);
    gr.endFill();
  } else {
    gr.lineStyle(colors.lineThickness, 0x000000, 1);
    gr.moveTo(from.x, from.y);
    gr.lineTo(to.x, to.y);
  }
  if (auto tint = Settings::createColorTransform(theme.foundColor())) layer->setColorTransform(*tint);
  layer->setAlpha(colors.alpha);
  solved_->addChild(layer);
}

// Clears the old drawing before the selection test, so a call without a selection only erases.
void SearchTable::drawSelection(Style style) {
  const auto& colors = Settings::presentTheme->selectColorsSearchTable;
  const auto g = geometry();
  auto& gr = select_->graphics();
  gr.clear();
  if (!selection_) return;
  const GridPoint from = g.centre(selection_->start);
  const GridPoint to = style == Style::Soft ? g.wholeCentre(selection_->end) : g.centre(selection_->end);
  const bool dot = selection_->start == selection_->end;
  if (style == Style::Solid) {
    // The solid dot marks the end cell: the pending end of a two-tap selection.
    gr.beginFill(0x000000, 1);
    gr.drawCircle(to.x, to.y, colors.dotRadius);
    gr.endFill();
    return;
  }
  if (dot) {
    gr.beginFill(0x000000, 0.35);
    gr.drawCircle(from.x, from.y, colors.dotRadius + 9);
    gr.endFill();
    gr.beginFill(0x000000, 0.55);
    gr.drawCircle(from.x, from.y, colors.dotRadius - 2);
    gr.endFill();
    return;
  }
  // Two strokes on one path make a soft edge: with a thickness of 20, a faint band 29 wide lies
  // under a stronger core 18 wide.
  gr.lineStyle(colors.lineThickness + 9, 0x000000, 0.35);
  gr.moveTo(from.x, from.y);
  gr.lineTo(to.x, to.y);
  gr.lineStyle(colors.lineThickness - 2, 0x000000, 0.55);
  gr.moveTo(from.x, from.y);
  gr.lineTo(to.x, to.y);
  gr.lineStyle();
}

// Forgets the cells only; what is drawn stays until the shape's graphics are cleared.
void SearchTable::unsetSelection() { selection_.reset(); }

void SearchTable::tintSelection() {
  if (auto t = Settings::createColorTransform(Settings::presentTheme->selectColorsSearchTable.selectionTint))
    selectTop_->setColorTransform(*t);
}

// The marker object is kept after removal for reuse, so its parent tells whether it is showing.
bool SearchTable::hintShown() const { return linse_ && linse_->parent() == this; }

void SearchTable::removeLinse() {
  if (hintShown()) removeChild(linse_);
}

void SearchTable::showHint() {
  std::vector<int> candidates;
  for (std::size_t k = 0; k < controller_.tableWordsPlaced().size(); ++k)
    if (!isFound(static_cast<int>(k))) candidates.push_back(static_cast<int>(k));
  if (candidates.empty()) return;
  // A word chosen in the menu takes priority, but only the first time. Asking again for the same
  // one falls back to a random pick among all unfound words.
  if (auto menu = controller_.menu(); menu && menu->found != -1 && lasthint != menu->found) {
    if (!isFound(menu->found)) candidates = {menu->found};
    lasthint = menu->found;
  }
  const auto g = geometry();
  const auto& places = controller_.wordsPlaceInfo();
  GridPoint target;
  // Draws again while the pick would land where the marker already stands. Each pick is erased, so
  // the loop ends; with one candidate left the marker may stay in place. The min keeps the index
  // valid even if the product reached the size.
  do {
    const auto pick = static_cast<std::size_t>(rt::Random::next() * static_cast<double>(candidates.size()));
    const int k = candidates[std::min(pick, candidates.size() - 1)];
    candidates.erase(candidates.begin() + static_cast<long>(std::min(pick, candidates.size() - 1)));
    target = g.wholeCentre({places.at(k).x, places.at(k).y});
  } while (hintShown() && linse_->x() == target.x && linse_->y() == target.y && !candidates.empty());
  // Reached only when there is something to show, so a request with no unfound words costs no
  // hint.
  ++hintsUsed_;
  if (!linse_) {
    linse_ = rt::Symbols::create("Linse");
    linse_->setName("linse");
    linse_->setMouseEnabled(false);
    linse_->setMouseChildren(false);
  }
  linse_->setX(target.x);
  linse_->setY(target.y);
  addChild(linse_);
  GameSounds::blub();
}

}  // namespace lexmoor
