/*
 * Stacks cells in a masked layer and scrolls by moving that layer. addEntry puts a cell under the
 * last one, then redoes background, widths and mask, since one more cell can make the list
 * overflow. The arrow keys select a neighbour, scroll just far enough to show it, and send
 * CURSOR_UPDATE before ARROW_SEL. target_ takes a requested position at once, while a tween brings
 * scrollAnim_, myScrollV and the layer there.
 */
#include "common/ui/combo/CellWrapper.h"

#include <algorithm>
#include <cmath>

#include "common/ui/Rounding.h"
#include "common/ui/combo/CellBasis.h"
#include "common/ui/scrollbars/VerticalScrollbar.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/Tween.h"

namespace lexmoor {

CellWrapper::CellWrapper(double width, double height)
    : breite_(width),
      hoehe_(height),
      background_(std::make_shared<rt::Shape>()),
      layer_(std::make_shared<rt::Sprite>()),
      mask_(std::make_shared<rt::Sprite>()),
      maskBody_(std::make_shared<rt::Shape>()) {
  background_->setName("background");
  background_->setX(-2);
  background_->setY(-2);
  drawBackground(hoehe_ + 6);
  addChild(background_);
  bar_ = std::make_shared<VerticalScrollbar>(*this, *this, hoehe_);
  bar_->setWheelSpeed(3);
  bar_->setX(breite_);
  addChild(bar_);
  layer_->setName("cells");
  layer_->setCacheAsBitmap(true);
  addChild(layer_);
  // The mask: the two fades at the ends and a body as tall as the list.
  auto art = rt::Symbols::create("CellWrapper");
  // Held as members because the symbol they come from is local to this constructor and buildMask
  // sizes them again later.
  faderUp_ = art->getChildByName("_faderUp_mc");
  faderDown_ = art->getChildByName("_faderDown_mc");
  for (const auto& part : {faderUp_, faderDown_})
    if (part) mask_->addChild(part);
  mask_->addChild(maskBody_);
  mask_->setX(-1);
  mask_->setName("mask");
  addChild(mask_);
  layer_->setMask(mask_);
  buildMask();
}

CellWrapper::~CellWrapper() {
  // The tween's callback captures this, so the tween must not outlive the list.
  if (auto t = rt::Scheduler::instance().tweenInSlot(this, "myScrollV")) t->stop();
}

void CellWrapper::drawBackground(double height) {
  auto& g = background_->graphics();
  g.clear();
  g.lineStyle(3, 0xCCCCCC, 0.7);
  g.beginFill(0xFFFFFF, 1);
  // The shape sits at x = -2: with breite_ 100 it is 116 wide and ends at 114, just where the
  // bar's room ends.
  g.drawRect(0, 0, breite_ + 16, height);
  g.endFill();
}

void CellWrapper::buildMask() {
  // One wider than the cells because the mask starts at x = -1: for cells 114 wide it is 115 and
  // ends at 114 too.
  const double w = cellWidth() + 1;
  if (faderUp_) {
    faderUp_->setY(0);
    faderUp_->setWidth(w);
  }
  if (faderDown_) {
    faderDown_->setWidth(w);
    faderDown_->setY(hoehe_ - faderDown_->height());
  }
  auto& g = maskBody_->graphics();
  g.clear();
  g.beginFill(0x000000, 1);
  g.drawRect(0, 0, w, hoehe_);
  g.endFill();
}

void CellWrapper::layoutWidths() {
  const double w = cellWidth();
  for (auto& cell : cells_) cell->setCellWidth(w);
  buildMask();
}

void CellWrapper::addEntry(const std::string& value) {
  auto cell = std::make_shared<CellBasis>(breite_);
  cell->setText(value);
  cell->setY(cells_.empty() ? 0 : cells_.back()->y() + cells_.back()->cellHeight());
  // A listener that owned its own cell would form a cycle and keep the cell alive after leeren().
  std::weak_ptr<CellBasis> weak = cell;
  cell->addEventListener(CellBasis::CELL_CLICK, [this, weak](rt::Event&) {
    auto clicked = weak.lock();
    if (!clicked) return;
    selectOnly(*clicked);
    dispatchEvent(PASS_ON_KEY);
  });
  cells_.push_back(cell);
  layer_->addChild(cell);
  // The new cell must already be in cells_, as allFit() measures the last one. With hoehe_ 100 and
  // cells 20 high, the fifth ends at 100 and the box is 104 tall; the sixth ends at 120, so the
  // box becomes 106 and the cells narrow from breite_ + 14 to breite_.
  if (allFit()) {
    drawBackground(cells_.back()->y() + cells_.back()->cellHeight() + 4);
  } else {
    drawBackground(hoehe_ + 6);
  }
  layoutWidths();
  dispatchEvent(CURSOR_UPDATE);
  dispatchEvent(CURSOR_UPDATE_H);
}

void CellWrapper::leeren() {
  for (auto& cell : cells_) layer_->removeChild(cell.get());
  cells_.clear();
}

std::optional<std::pair<int, std::string>> CellWrapper::aktSelected() const {
  for (std::size_t i = 0; i < cells_.size(); ++i)
    if (cells_[i]->iAmSelect()) return std::make_pair(static_cast<int>(i), cells_[i]->text());
  return std::nullopt;
}

void CellWrapper::selectOnly(CellBasis& cell) {
  for (auto& c : cells_) c->unSelectMe();
  cell.selectMe();
}

void CellWrapper::setAktSelected(int n) {
  // An index outside the list leaves the selection as it was. A valid one changes it without
  // scrolling or sending an event.
  if (n < 0 || n >= length()) return;
  selectOnly(*cells_[n]);
}

int CellWrapper::lastSelected() const {
  int last = -1;
  for (std::size_t i = 0; i < cells_.size(); ++i)
    if (cells_[i]->iAmSelect()) last = static_cast<int>(i);
  return last;
}

void CellWrapper::arrowUp(rt::Event*) {
  if (cells_.empty()) return;
  // The inner max treats no selection as cell 0, the outer one stops at the top: 3 gives 2, while
  // 0 and -1 give 0.
  const int n = std::max(0, std::max(0, lastSelected()) - 1);
  selectOnly(*cells_[n]);
  // Compared with target_, not with the moving layer, so a key pressed during a scroll counts from
  // where that scroll will end.
  if (cells_[n]->y() < target_) setScrollPosV(cells_[n]->y());
  dispatchEvent(CURSOR_UPDATE);
  dispatchEvent(ARROW_SEL);
}

void CellWrapper::arrowDown(rt::Event*) {
  if (cells_.empty()) return;
  // With nothing selected yet the first cell is the one the arrow reaches.
  const int last = lastSelected();
  const int n = last < 0 ? 0 : std::min(length() - 1, last + 1);
  selectOnly(*cells_[n]);
  const double bottom = cells_[n]->y() + cells_[n]->cellHeight();
  // Brings the cell's bottom to the list's lower edge: with hoehe_ 100 and target_ 0, a cell
  // ending at 120 asks for position 20.
  if (bottom > target_ + hoehe_) setScrollPosV(std::min(maxScrollPosV(), bottom - hoehe_));
  dispatchEvent(CURSOR_UPDATE);
  dispatchEvent(ARROW_SEL);
}

void CellWrapper::enterHandler(rt::Event*) { dispatchEvent(PASS_ON_KEY); }

void CellWrapper::setScrollPosV(double value) {
  // std::clamp needs an upper bound that is not below the lower one; maxScrollPosV() is at least
  // 0.
  target_ = std::clamp(value, 0.0, maxScrollPosV());
  std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
  // Starts from scrollAnim_, the last value drawn, so a scroll set during another goes on from
  // where the layer stands instead of jumping.
  rt::Tween::start(this, "myScrollV", [this, weak](double v) {
    if (!weak.lock()) return;
    scrollAnim_ = v;
    myScrollV = roundHalfUp(v);
    layer_->setY(-myScrollV);
  }, rt::Easing::None, scrollAnim_, target_, 0.15);
}

double CellWrapper::maxScrollPosV() const {
  if (cells_.empty()) return 0;
  const auto& last = cells_.back();
  // Whole units only: an overflow of 0.8 becomes 0, so allFit() still holds and the cells keep the
  // bar's room.
  return std::max(0.0, std::trunc(last->y() + last->cellHeight() - hoehe_));
}

void CellWrapper::setWidth(double w) {
  breite_ = w;
  bar_->setX(breite_);
  layoutWidths();
}

void CellWrapper::setHeight(double h) {
  hoehe_ = h;
  // Sent once hoehe_ has changed, so a listener that asks for pageHeight() gets the new value.
  dispatchEvent(CURSOR_UPDATE);
  buildMask();
}

}  // namespace lexmoor
