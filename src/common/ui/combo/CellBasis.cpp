/*
 * Keeps a cell's skin in step with the pointer and the selection. The mouse listeners track the
 * pointer in over_, selectMe and unSelectMe set selected_, and showRest picks the skin to fall
 * back to from selected_. The cell does not select itself: a release sends CELL_CLICK, and whoever
 * listens decides.
 */
#include "common/ui/combo/CellBasis.h"

#include "common/ui/EditorArt.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace lexmoor {

CellBasis::CellBasis(double breite) : art_(rt::Symbols::create("CellBasis")) {
  addChild(art_);
  skins_ = std::make_unique<SkinSet>(*art_, std::initializer_list<const char*>{"_up_mc", "_over_mc", "_down_mc", "_selected_mc"});
  skins_->show("_up_mc");
  tex_ = EditorArt::text(*art_, "_tex");
  if (tex_) {
    tex_->setX(3);
    tex_->setY(2);
    tex_->setText("Test");
  }
  setCellWidth(breite);
  setFilters({std::make_shared<rt::DropShadowFilter>(0, 115, 0x000000, 0.6, 5, 5, 0.9, 3)});
  setMouseChildren(false);
  addEventListener(rt::MouseEvent::MOUSE_OVER, [this](rt::Event&) {
    over_ = true;
    // over_ is recorded even when the skin is left alone, so a later unSelectMe still knows where
    // the pointer is.
    if (!arrowAction) skins_->show("_over_mc");
  });
  addEventListener(rt::MouseEvent::MOUSE_OUT, [this](rt::Event&) {
    over_ = false;
    showRest();
  });
  addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
    over_ = true;
    skins_->show("_down_mc");
  });
  addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) {
    showRest();
    if (over_) skins_->show("_over_mc");
    // Sent after the skin change, so a listener that calls selectMe has the last word and the
    // selected skin replaces the over skin.
    rt::Event click(CELL_CLICK, {}, true);
    dispatchEvent(click);
  });
}

void CellBasis::showRest() { skins_->show(selected_ ? "_selected_mc" : "_up_mc"); }

void CellBasis::selectMe() {
  selected_ = true;
  if (tex_) tex_->setAlpha(1);
  skins_->show("_selected_mc");
}

void CellBasis::unSelectMe() {
  selected_ = false;
  skins_->show(over_ ? "_over_mc" : "_up_mc");
}

// Measures the first skin found in the art; without skins it is 0, and cells stacked by this
// height would share one y.
double CellBasis::cellHeight() const { return skins_->skins().empty() ? 0 : skins_->skins().front()->height(); }

std::string CellBasis::text() const { return tex_ ? tex_->text() : ""; }

void CellBasis::setText(const std::string& text) {
  if (tex_) tex_->setText(text);
}

void CellBasis::setCellWidth(double width) {
  skins_->setWidth(width);
  if (tex_) tex_->setWidth(width - 2);
}

}  // namespace lexmoor
