/*
 * Exercises the list with its scrollbar, the radio button and the combo face through pointer
 * events and direct calls. The list tests rest on one geometry: a view 150 wide and 100 high at
 * (20, 20) with cells 26 high, from which the expected scroll positions follow. Events of interest
 * are gathered by record() in one vector, so a test can compare both their kind and their number.
 * Scrolling is animated or repeated on a timer in places, hence the calls to advance().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "common/ui/combo/CellBasis.h"
#include "common/ui/combo/CellWrapper.h"
#include "common/ui/combo/ComboBasis.h"
#include "common/ui/radiobutton/RadioButtonBasis.h"
#include "common/ui/scrollbars/VerticalScrollbar.h"
#include "runtime/display/Shape.h"

namespace lexmoor::test {
namespace {

class ClassicWidgets : public UiFixture {
 protected:
  // A list 150 wide and 100 high at (20, 20) with `n` cells of 26.
  std::shared_ptr<CellWrapper> list(int n) {
    auto l = std::make_shared<CellWrapper>(150, 100);
    l->setX(20);
    l->setY(20);
    stage->addChild(l);
    for (int i = 0; i < n; ++i) l->addEntry("Cell " + std::to_string(i + 1));
    advance(1000);
    return l;
  }
  std::vector<std::string> events;
  // Keeps only the pointer to the type name, so it must outlive the dispatcher, as the classes'
  // constants do. The listener writes into this fixture.
  void record(rt::EventDispatcher& d, const char* type) {
    d.addEventListener(type, [this, type](rt::Event&) { events.push_back(type); });
  }
};

TEST_F(ClassicWidgets, ArrowsMoveTheSelectionFromTheFirstCell) {
  struct Case {
    const char* name;
    int selected;  // before, -1 for none
    bool down;
    int after;
  };
  // With nothing selected either arrow picks the first cell. At the two ends the selection stays
  // put, but the event is still sent.
  const Case cases[] = {{"down with none selected", -1, true, 0}, {"up with none selected", -1, false, 0},
                        {"down", 2, true, 3},  {"down at the end", 9, true, 9},
                        {"up", 2, false, 1},   {"up at the top", 0, false, 0}};
  for (const Case& c : cases) {
    auto l = list(10);
    events.clear();
    record(*l, CellWrapper::ARROW_SEL);
    // Comes after record(), so the single event expected below also shows that choosing a cell
    // from code sends no ARROW_SEL.
    if (c.selected >= 0) l->setAktSelected(c.selected);
    c.down ? l->arrowDown() : l->arrowUp();
    ASSERT_TRUE(l->aktSelected()) << c.name;
    EXPECT_EQ(l->aktSelected()->first, c.after) << c.name;
    int selected = 0;
    for (const auto& cell : l->cells()) selected += cell->iAmSelect();
    EXPECT_EQ(selected, 1) << c.name;
    EXPECT_EQ(events, std::vector<std::string>{CellWrapper::ARROW_SEL}) << c.name;
    // Each case builds a new list at the same place, so the old one is taken off the stage first.
    stage->removeChild(l.get());
  }
}

TEST_F(ClassicWidgets, ArrowDownScrollsTheCellIntoViewAndASelectionOutsideTheListChangesNothing) {
  auto l = list(10);
  l->setAktSelected(2);
  // Valid indices are 0 to 9. The value 10 tests the first one past the end.
  for (int n : {10, -1, 99}) {
    l->setAktSelected(n);
    EXPECT_EQ(l->aktSelected()->first, 2) << n;
  }
  for (int i = 0; i < 3; ++i) l->arrowDown();
  advance(300);
  EXPECT_EQ(l->aktSelected()->first, 5);
  // Cell 5 ends at 6 * 26 = 156. The view shows 100, so the least scroll that brings the whole
  // cell into view is 56.
  EXPECT_EQ(l->scrollPosV(), 6 * 26 - 100);
  EXPECT_EQ(l->myScrollV, 56);
  EXPECT_EQ(l->aktSelected()->second, "Cell 6");
}

TEST_F(ClassicWidgets, ACellClickSelectsThatCellAlone) {
  auto l = list(3);
  record(*l, CellWrapper::PASS_ON_KEY);
  l->setAktSelected(0);
  // The list starts at 20 and the second cell covers 46 to 72 on the stage, so a press at 56 falls
  // inside it.
  stage->pointerDown(60, 20 + 26 + 10);
  stage->pointerUp(60, 20 + 26 + 10);
  EXPECT_EQ(l->aktSelected()->first, 1);
  EXPECT_FALSE(l->cells()[0]->iAmSelect());
  EXPECT_EQ(l->cells()[1]->skins().shown(), "_selected_mc");
  EXPECT_EQ(events, std::vector<std::string>{CellWrapper::PASS_ON_KEY});
}

TEST_F(ClassicWidgets, CellsThatAllFitHideTheBarAndTakeItsRoom) {
  // Three cells take 78 of the 100 units, so no bar is needed and the cells grow by its 14 units
  // of width.
  auto l = list(3);
  EXPECT_FALSE(l->scrollbar()->shown());
  EXPECT_FALSE(l->scrollbar()->visible());
  EXPECT_NEAR(l->background()->getBounds(l.get()).height, 3 * 26 + 4 + 3, 0.01);  // and the border
  EXPECT_NEAR(l->cells()[0]->skins().skins()[0]->width(), 150 + 14, 0.5);
  EXPECT_DOUBLE_EQ(l->scrollbar()->thumbHeight(), 100) << "with nothing to scroll the thumb fills the track";

  auto tall = list(10);
  EXPECT_TRUE(tall->scrollbar()->visible());
  EXPECT_NEAR(tall->cells()[0]->skins().skins()[0]->width(), 150, 0.5);
  // The thumb takes the share of the track that the view has of the content: 100 of 260 gives
  // about 38.5.
  EXPECT_NEAR(tall->scrollbar()->thumbHeight(), 100.0 * 100 / 260, 0.5);
}

TEST_F(ClassicWidgets, TheThumbIsNeverShorterThanTwentyUnits) {
  auto l = list(200);
  // 200 cells are 5200 high, for which the plain share would be a thumb of about 1.9 units; the
  // lower bound takes over.
  EXPECT_DOUBLE_EQ(l->scrollbar()->thumbHeight(), VerticalScrollbar::kMinThumb);
}

TEST_F(ClassicWidgets, TheWheelScrollsByItsDeltaTimesThree) {
  auto l = list(10);
  // A negative delta scrolls down: -3 moves the content by 9. The 30 below would go 90 back and
  // stops at 0.
  stage->pointerWheel(60, 60, -3);
  advance(400);
  EXPECT_EQ(l->scrollPosV(), 9);
  stage->pointerWheel(60, 60, 30);
  advance(400);
  EXPECT_EQ(l->scrollPosV(), 0);
}

TEST_F(ClassicWidgets, AHeldPressOnTheTrackPagesUntilTheThumbReachesThePointer) {
  auto l = list(40);  // 1040 of content, pages of 100
  // The bar is 14 wide and stands right of the 150 wide cells, so 7 more hits its middle.
  const double x = 20 + 150 + 7, y = 20 + 70;  // the track, below the thumb
  stage->pointerDown(x, y);
  EXPECT_EQ(l->scrollPosV(), 100);
  // The first page comes with the press itself. The repeat starts only after a pause, which ends
  // between 390 and 430 ms, and then goes on about every 85 ms.
  advance(390);
  EXPECT_EQ(l->scrollPosV(), 100);
  advance(40);
  EXPECT_EQ(l->scrollPosV(), 200);
  advance(85 * 2 + 30);
  EXPECT_EQ(l->scrollPosV(), 400);
  advance(3000);
  const double pos = l->scrollPosV();
  EXPECT_LT(pos, l->maxScrollPosV()) << "paging stops where the thumb covers the pointer";
  advance(1000);
  EXPECT_EQ(l->scrollPosV(), pos) << "held on the thumb";
  stage->pointerUp(x, y);
  advance(1000);
  EXPECT_EQ(l->scrollPosV(), pos);
}

TEST_F(ClassicWidgets, ADisabledRadioButtonIgnoresActivationAndTheFinger) {
  auto radio = std::make_shared<RadioButtonBasis>("Option");
  stage->addChild(radio);
  record(*radio, RadioButtonBasis::PASS_ON_KEY);
  radio->setActivated(true);
  EXPECT_EQ(radio->skins().shown(), "selectedUp_mc");
  radio->disableButton();
  EXPECT_EQ(radio->skins().shown(), "selectedDisabled_mc");
  // A disabled button refuses changes from code as well as from the finger, so it stays activated
  // here.
  radio->setActivated(false);
  stage->pointerDown(9, 9);
  stage->pointerUp(9, 9);
  EXPECT_TRUE(radio->activated());
  EXPECT_TRUE(events.empty());
  radio->enableButton();
  stage->pointerDown(9, 9);
  EXPECT_EQ(radio->skins().shown(), "selectedPressed_mc");
  stage->pointerUp(9, 9);
  EXPECT_EQ(events, std::vector<std::string>{RadioButtonBasis::PASS_ON_KEY});
  EXPECT_TRUE(radio->activated()) << "a click leaves activation to the owner";
}

TEST_F(ClassicWidgets, AComboFacePassesPressesOnlyWhileEnabled) {
  auto combo = std::make_shared<ComboBasis>(180);
  stage->addChild(combo);
  record(*combo, ComboBasis::PASS_ON_KEY);
  combo->disableButton();
  stage->pointerDown(50, 10);
  EXPECT_EQ(combo->skins().shown(), "_disabled_mc");
  stage->pointerUp(50, 10);
  EXPECT_TRUE(events.empty());
  combo->enableButton();
  stage->pointerDown(50, 10);
  EXPECT_EQ(combo->skins().shown(), "_down_mc");
  // Checked before the release: the combo face reports on the press.
  EXPECT_EQ(events, std::vector<std::string>{ComboBasis::PASS_ON_KEY});
  stage->pointerUp(50, 10);
  EXPECT_NE(combo->skins().shown(), "_down_mc");
}

}  // namespace
}  // namespace lexmoor::test
