/*
 * Checks the menu at the bottom edge: its slide in and out, its scrolling rows, what counts as a
 * tap, the keys that close it and the change of language. show() adds the menu and lets the slide
 * finish; the tests then send pointer or key input through the stage and step the scheduler. Each
 * language has rows of its own, so topLine() and bottomLine() must be asked again after a change.
 */
#include <gtest/gtest.h>

#include "common/ui/buttons/ResultButton.h"
#include "common/ui/buttons/TapButton.h"
#include "games/lexmoor/context/MainContextMenu.h"
#include "games/screens/ScreenFixture.h"
#include "runtime/display/KeyboardEvent.h"

namespace lexmoor::test {
namespace {

class MainContextMenuTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    menu = std::make_shared<MainContextMenu>(*sp);
  }
  // The menu was built on *sp, so it is let go before the base class drops the controller.
  void TearDown() override {
    menu.reset();
    ScreenFixture::TearDown();
  }
  void show() {
    menu->setX(320);
    menu->setY(sp->height());
    layer->addChild(menu);
    advance(300);
  }
  // Gives null both for a missing name and for a child that is not a ResultButton, so a truth
  // check covers the two.
  std::shared_ptr<ResultButton> item(const char* name, bool top = true) {
    auto line = top ? menu->topLine() : menu->bottomLine();
    return std::dynamic_pointer_cast<ResultButton>(line->getChildByName(name));
  }
  // Where an item's middle lies on the stage.
  rt::Point onStage(const std::shared_ptr<ResultButton>& button) {
    auto box = button->getBounds(stage.get());
    // Halfway across the bounds and a third of the way down.
    return {box.x + box.width / 2, box.y + box.height / 3};
  }
  // The listener shares ownership of its count, so it stays valid as long as the button can call
  // it. The result is an index into counters.
  int countTaps(const std::shared_ptr<ResultButton>& button) {
    auto count = std::make_shared<int>(0);
    button->addEventListener(TapButton::INTERACTION, [count](rt::Event&) { ++*count; });
    counters.push_back(count);
    return static_cast<int>(counters.size()) - 1;
  }

  std::shared_ptr<MainContextMenu> menu;
  std::vector<std::shared_ptr<int>> counters;
};

TEST_F(MainContextMenuTest, SlidesUpAtTheBottomEdge) {
  show();
  EXPECT_EQ(Lexmoor::menuStatus, "mainContext");
  EXPECT_EQ(menu->x(), 0);
  // The lower edge comes to rest 4 units below that of the stage.
  EXPECT_NEAR(menu->y(), sp->height() - menu->height() + 4, 1e-6);
  EXPECT_EQ(menu->alpha(), 1);
  EXPECT_DOUBLE_EQ(menu->menuWidth(), 640);
}

TEST_F(MainContextMenuTest, FirstShowingOfARunFlicksTheTopRowOnce) {
  show();
  advance(2000);
  double drift = menu->topLine()->x();
  EXPECT_LT(drift, -50);
  // 808 less the row's width is the furthest left a row may go: a row 1000 wide stops at -192.
  EXPECT_GE(drift, 808 - menu->topLine()->width() - 1e-6);
  menu->close();
  advance(500);
  // Puts the row back to the start, so that a second flick would show up as a clearly negative x.
  menu->topLine()->setX(0);
  show();
  advance(2000);
  EXPECT_GT(menu->topLine()->x(), -1);  // only what is left of the first flick's speed
}

TEST_F(MainContextMenuTest, ClosingSlidesOutAndReturnsToThePuzzle) {
  show();
  menu->close();
  advance(300);
  EXPECT_EQ(menu->parent(), layer.get());
  advance(150);
  EXPECT_EQ(menu->parent(), nullptr);
  EXPECT_EQ(Lexmoor::menuStatus, "mainScreen");
  menu->close();  // not shown: nothing happens
  advance(500);
  EXPECT_EQ(menu->parent(), nullptr);
}

TEST_F(MainContextMenuTest, AnotherScreensStateStandsWhenTheMenuLeaves) {
  show();
  menu->close();
  // Another screen takes over the state during the slide out. The menu may set mainScreen only
  // while the state is still its own.
  Lexmoor::menuStatus = "helpScreen";
  advance(500);
  EXPECT_EQ(Lexmoor::menuStatus, "helpScreen");
}

TEST_F(MainContextMenuTest, OnlyATapActivatesAnItem) {
  struct Case {
    const char* what;
    double earlyMove;  // units on the screen, within the first 65 ms
    double lateMove;   // after that, before the release
    double holdMs;
    int taps;
  };
  // Each case breaks at most one rule: 9 units at once, 40 units later, or a hold of 1100 ms. A
  // release after 30 ms still counts as a tap.
  const Case cases[] = {
      {"quick tap", 0, 0, 30, 1},
      {"tap", 0, 0, 300, 1},
      {"moved early", 9, 0, 300, 0},
      {"dragged", 0, 40, 300, 0},
      {"held", 0, 0, 1100, 0},
  };
  show();
  auto help = item("help_mc");
  ASSERT_TRUE(help);
  int counter = countTaps(help);
  for (const Case& c : cases) {
    *counters[counter] = 0;
    // Undoes any scrolling by the case before or by the opening flick, so that the item is back in
    // its place.
    menu->topLine()->setX(0);
    rt::Point p = onStage(help);
    double scale = menu->scaleX();
    stage->pointerDown(p.x, p.y);
    stage->pointerMove(p.x, p.y + c.earlyMove * scale);
    // Waits past the 65 ms before the late move. "dragged" is thus down, 70 ms, 40 units, 230 ms
    // more, up.
    advance(std::min(c.holdMs, 70.0));
    stage->pointerMove(p.x, p.y + (c.earlyMove + c.lateMove) * scale);
    if (c.holdMs > 70) advance(c.holdMs - 70);
    stage->pointerUp(p.x, p.y + (c.earlyMove + c.lateMove) * scale);
    advance(20);
    EXPECT_EQ(*counters[counter], c.taps) << c.what;
    // An activated item may have closed the menu, and the next case needs it on the stage.
    if (!menu->parent()) show();
  }
}

TEST_F(MainContextMenuTest, AFlingCarriesOnAndRestsAtTheLimit) {
  show();
  // Lets the flick of the first showing die down, or its speed would mix with that of the fling.
  advance(3000);
  menu->topLine()->setX(0);
  advance(100);
  auto row = menu->topLine();
  auto box = row->getBounds(stage.get());
  double y = box.y + 40, x = 500;
  stage->pointerDown(x, y);
  // Five steps of 12 units, one for each frame at 60 a second: x goes from 500 to 440, at about
  // 720 units a second.
  for (int i = 0; i < 5; ++i) {
    x -= 12;
    stage->pointerMove(x, y);
    advance(1000.0 / 60);
  }
  stage->pointerUp(x, y);
  double released = row->x();
  advance(100);
  EXPECT_LT(row->x(), released);
  advance(3000);
  double limit = 808 - row->width();
  EXPECT_NEAR(row->x(), limit, 1e-6);
  EXPECT_LT(menu->rowSpeed(0), 0);  // the speed decays there, it does not bounce
}

TEST_F(MainContextMenuTest, BackAndMenuKeysClose) {
  struct Case {
    std::uint32_t key;
    bool onKeyUpOnly;
    bool closes;
  };
  const Case cases[] = {{rt::Keyboard::BACK, false, true}, {37, false, true}, {rt::Keyboard::MENU, false, true},
                        {95, false, true}, {rt::Keyboard::BACK, true, true}, {rt::Keyboard::MENU, true, false}};
  for (const Case& c : cases) {
    show();
    bool consumed = c.onKeyUpOnly ? stage->keyUp(c.key) : stage->keyDown(c.key);
    // Consumed does not mean closed: MENU on key up is taken too but leaves the menu open, while
    // BACK closes it on either.
    EXPECT_TRUE(consumed) << c.key;
    advance(500);
    EXPECT_EQ(menu->parent() == nullptr, c.closes) << c.key << " up only " << c.onKeyUpOnly;
    // A menu that stayed open is taken off, so that show() adds it anew for the next case.
    if (menu->parent()) layer->removeChild(menu);
  }
}

TEST_F(MainContextMenuTest, LanguageChangeSwapsTheRowsKeepingTheirPlaces) {
  show();
  advance(2000);
  // The opening flick has moved the English row by now, so its place can be told from the 0 of a
  // fresh row.
  double englishX = menu->topLine()->x();
  Settings::chosenLanguage = "fr";
  sp->dispatchEvent(Settings::NEW_LANGUAGE);
  EXPECT_EQ(menu->topLine()->name(), "fr");
  EXPECT_EQ(menu->bottomLine()->name(), "fr2");
  EXPECT_EQ(menu->topLine()->x(), 0);
  Settings::chosenLanguage = "xx";
  sp->dispatchEvent(Settings::NEW_LANGUAGE);
  EXPECT_EQ(menu->topLine()->name(), "en");
  // An unknown language falls back to English and finds that row where it was left.
  EXPECT_EQ(menu->topLine()->x(), englishX);
}

TEST_F(MainContextMenuTest, EveryRowHoldsItsItems) {
  // The menu is never shown here, so the rows have to change on the event alone.
  for (const auto& code : Settings::interfaceCodes()) {
    Settings::chosenLanguage = code;
    sp->dispatchEvent(Settings::NEW_LANGUAGE);
    for (const char* name : {"newGame_mc", "help_mc", "pause_mc", "support_mc", "statistics_mc"})
      EXPECT_TRUE(item(name)) << code << " " << name;
    for (const char* name : {"highscore_mc", "settings_mc"}) EXPECT_TRUE(item(name, false)) << code << " " << name;
  }
}

}  // namespace
}  // namespace lexmoor::test
