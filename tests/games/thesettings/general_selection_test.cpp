/*
 * Drives the chooser dialog through simulated taps and drags and checks the result it reports. The
 * choosers draw their entries with one static pool of rows and one static scroll box, so the
 * helpers find an entry by looking through the pool for a row that is on the stage. The usual path
 * is to open a chooser, let simulated time pass, tap, let time pass again, and then read the
 * recorded events, the chosen index and the menu status. The size calculation is tested apart from
 * this, without a stage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../screens/ScreenFixture.h"
#include "common/ui/buttons/BackButton.h"
#include "common/ui/buttons/TimeOverPlayAgain.h"
#include "common/ui/radiobutton/EasyButton.h"
#include "common/ui/scrollers/ScrollBox.h"
#include "games/lexmoor/thesettings/GeneralSelection.h"
#include "runtime/text/TextField.h"

namespace lexmoor::test {
namespace {

// With an OK button three rows of 60 give 180 + 166 = 346, without one 180 + 109 = 289. Forty rows
// would need 2400 and are cut to 695. The list height follows from the frame: 346 - 174 - 2.422 +
// 9 = 178.578.
TEST(GeneralSelectionHeights, FollowTheRowsUpToTheScreen) {
  struct Case {
    double rowHeight;
    int entries;
    double controllerHeight;
    bool ok;
    double frame, list;
  };
  const Case cases[] = {
      {60, 3, 1136, true, 346, 178.578},
      // Longer than the screen allows: (960 - 50) / 1.3 = 700 less 5.
      {60, 40, 960, true, 695, 695 - 174 - 0.007 * 695 + 9},
      {60, 3, 1136, false, 289, 289 - 108 - 0.007 * 289},
  };
  for (const Case& c : cases) {
    const auto h = GeneralSelection::heights(c.rowHeight, c.entries, c.controllerHeight, c.ok);
    EXPECT_DOUBLE_EQ(h.frame, c.frame) << c.entries << " entries";
    // The product with 0.007 is rounded in floating point, so the list height is compared with a
    // tolerance.
    EXPECT_NEAR(h.list, c.list, 1e-9) << c.entries << " entries";
  }
}

// Opens choosers on the layer of the screen fixture and collects their closing events in one list,
// which a test must clear itself if it opens several choosers and wants them apart.
class GeneralSelectionTest : public ScreenFixture {
 protected:
  // The listeners are attached before the chooser is put on the layer, so an event sent while it
  // opens would be recorded too. The 600 ms let it settle before the first tap.
  std::shared_ptr<GeneralSelection> show(std::vector<std::string> labels, int active, bool multi = false,
                                         std::shared_ptr<std::vector<bool>> ticks = nullptr) {
    auto chooser = std::make_shared<GeneralSelection>(*sp, "levelSelection", std::move(labels), active, "Title", multi,
                                                      ticks, "Okay", "Previous", "Next", true);
    chooser->addEventListener(GeneralSelection::DONE, [this](rt::Event&) { events.push_back("done"); });
    chooser->addEventListener(GeneralSelection::NONE, [this](rt::Event&) { events.push_back("none"); });
    layer->addChild(chooser);
    advance(600);
    return chooser;
  }
  // The pool row that shows entry `index`, tapped through the list as a finger would.
  void tapEntry(GeneralSelection& chooser, int index) {
    // Pool rows outlive a chooser and keep their numbers, so a matching myNo is not enough: the
    // row must also be on the stage and visible.
    for (const auto& row : GeneralSelection::rowPool())
      if (row->myNo == index && row->stage() && row->visible()) {
        const auto box = row->getBounds(stage.get());
        tap(box.x + box.width / 2, box.y + box.height / 2);
        advance(600);
        return;
      }
    // Reports a failure when no row matches. Otherwise a test that expects nothing to happen would
    // pass without a tap.
    ADD_FAILURE() << "entry " << index << " is not shown in " << chooser.name();
  }
  void tapButton(const rt::DisplayObject& button) {
    const auto box = button.getBounds(stage.get());
    tap(box.x + box.width / 2, box.y + box.height / 2);
    advance(600);
  }
  // Reads the ticks from the rows on the stage, for lists of three entries. An entry without such
  // a row stays false, so false can also mean not shown.
  std::vector<bool> ticksShown() {
    std::vector<bool> out(3);
    for (const auto& row : GeneralSelection::rowPool())
      if (row->stage() && row->myNo >= 0 && row->myNo < 3) out[row->myNo] = row->choic->isOn();
    return out;
  }
  std::vector<std::string> events;
  const std::vector<std::string> labels{"Easy", "Normal", "Hard"};
};

// Ties the calculated heights to the real rows: 3 rows of 60 with an OK button give 346, the outer
// height is 1.3 times that, and the scroll box has the list height 178.578 as the whole number
// 179.
TEST_F(GeneralSelectionTest, TheRealRowsGiveTheFrameOfThreeEntries) {
  auto chooser = show(labels, 1);
  EXPECT_DOUBLE_EQ(GeneralSelection::rowPool().front()->rowHeight(), 60);
  EXPECT_DOUBLE_EQ(chooser->height(), 346);
  EXPECT_DOUBLE_EQ(chooser->height2(), 346 * 1.3);
  EXPECT_EQ(GeneralSelection::scrollBox()->height(), 179);
  EXPECT_EQ(Lexmoor::menuStatus, "levelSelection");
}

// Choosing an entry, even the selected one, reports done and leaves the menu status at the
// chooser's own name. OK and back put the earlier status back and keep the index, and back reports
// none.
TEST_F(GeneralSelectionTest, SingleChoiceClosesOnEveryWayWithItsResult) {
  struct Case {
    const char* name;
    int tapped;  // entry index, -1 for the OK button, -2 for the back button
    const char* event;
    int index;
    const char* stateAfter;
  };
  const Case cases[] = {{"tap on another entry", 0, "done", 0, "levelSelection"},
                        {"tap on the selected entry", 2, "done", 2, "levelSelection"},
                        {"OK keeps the entry selected at opening", -1, "done", 2, "settingsScreen"},
                        {"back", -2, "none", 2, "settingsScreen"}};
  for (const Case& c : cases) {
    events.clear();
    // The value the chooser should restore. It is set anew for each case because a tap on an entry
    // leaves another one behind.
    Lexmoor::menuStatus = "settingsScreen";
    auto chooser = show(labels, 2);
    EXPECT_EQ(ticksShown(), (std::vector<bool>{false, false, true})) << c.name;
    if (c.tapped >= 0) tapEntry(*chooser, c.tapped);
    if (c.tapped == -1) tapButton(*chooser->okButton());
    if (c.tapped == -2) tapButton(*chooser->backButton());
    EXPECT_EQ(events, std::vector<std::string>{c.event}) << c.name;
    EXPECT_EQ(chooser->statusIndex(), c.index) << c.name;
    EXPECT_EQ(chooser->status(), labels[c.index]) << c.name;
    EXPECT_EQ(Lexmoor::menuStatus, c.stateAfter) << c.name;
    // The chooser may already have left its parent when it closed. It is detached and disposed
    // here before the next case opens another one on the same pool.
    if (chooser->parent()) chooser->parent()->removeChild(chooser.get());
    chooser->dispose();
  }
}

// The chooser writes into the caller's vector through the shared pointer. The flags start as true,
// false, true, the tap on 1 sets the middle one and the tap on 0 clears the first. No event comes
// before OK, and the single index stays at -1.
TEST_F(GeneralSelectionTest, MultipleChoiceTogglesTheOpenersFlagsAndClosesOnlyByOk) {
  auto flags = std::make_shared<std::vector<bool>>(std::vector<bool>{true, false, true});
  auto chooser = show(labels, -1, true, flags);
  EXPECT_EQ(ticksShown(), (std::vector<bool>{true, false, true}));
  tapEntry(*chooser, 1);
  tapEntry(*chooser, 0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(*flags, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(ticksShown(), (std::vector<bool>{false, true, true}));
  tapButton(*chooser->okButton());
  EXPECT_EQ(events, std::vector<std::string>{"done"});
  EXPECT_EQ(chooser->statusMulti(), (std::vector<std::string>{"Normal", "Hard"}));
  EXPECT_EQ(chooser->statusMultiIndex(), (std::vector<int>{1, 2}));
  EXPECT_EQ(chooser->statusIndex(), -1);
}

// The first chooser is taken off the layer but not disposed, so it still exists while the second
// one fills the shared rows. A row still bound to it would change its index or send its event.
TEST_F(GeneralSelectionTest, ASecondChooserShowsItsOwnEntriesAndItsTapsNeverReachTheFirst) {
  auto first = show(labels, 0);
  std::vector<std::string> firstEvents;
  // A separate list is needed because show() records the events of both choosers in the same one.
  first->addEventListener(GeneralSelection::DONE, [&](rt::Event&) { firstEvents.push_back("done"); });
  layer->removeChild(first.get());
  auto second = show({"Deutsch", "English", "Español", "Italiano"}, 3);
  for (const auto& row : GeneralSelection::rowPool())
    if (row->stage() && row->myNo >= 0 && row->myNo < 4) {
      EXPECT_EQ(row->textField()->text(), second->pages[row->myNo].label);
    }
  tapEntry(*second, 1);
  EXPECT_EQ(second->statusIndex(), 1);
  EXPECT_EQ(first->statusIndex(), 0);
  EXPECT_TRUE(firstEvents.empty());
}

// Index 7 in a list of three is accepted: no row is ticked and status() holds no value.
TEST_F(GeneralSelectionTest, AnActiveIndexOutsideTheListMarksNothing) {
  auto chooser = show(labels, 7);
  EXPECT_EQ(ticksShown(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(chooser->status());
}

// Drags upwards in 20 steps of 20, 400 in all, with one frame between steps so that the list can
// follow the pointer.
TEST_F(GeneralSelectionTest, ALongListScrollsUnderTheFinger) {
  std::vector<std::string> many;
  for (int i = 0; i < 17; ++i) many.push_back("Entry " + std::to_string(i + 1));
  auto chooser = show(many, 0);
  auto& list = *GeneralSelection::scrollBox();
  ASSERT_GT(list.getMaxScroll(), 0);
  const auto box = list.getBounds(stage.get());
  stage->pointerDown(box.x + 100, box.y + box.height - 20);
  for (int i = 1; i <= 20; ++i) {
    stage->pointerMove(box.x + 100, box.y + box.height - 20 - i * 20);
    advance(rt::Scheduler::kFrameMs);
  }
  stage->pointerUp(box.x + 100, box.y + 40);
  // Time for the movement after the release to run out, so the position compared next is the final
  // one.
  advance(2000);
  EXPECT_EQ(list.getTrueScroll(), list.getMaxScroll());
  EXPECT_TRUE(events.empty());
  // The last of 17 entries can be tapped only if the scrolled list really shows it.
  tapEntry(*chooser, 16);
  EXPECT_EQ(chooser->statusIndex(), 16);
}

}  // namespace
}  // namespace lexmoor::test
