/*
 * Drives the running game through its host with taps and simulated time, and reads the outcome
 * from the state dump, the display tree and the store. A test starts the game, waits for the
 * puzzle and usually enters play before it opens a screen. The menu status in the dump tells which
 * screen holds control, and the stopwatch tells whether play is really going on. Waits after a tap
 * matter, because screens slide or fade out before the next state is set.
 */
#include <gtest/gtest.h>

#include "common/ui/buttons/BackButton.h"
#include "common/ui/buttons/SubmitButton.h"
#include "facebookScore/NewHighScore.h"
#include "games/lexmoor/NewGameScreen.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/context/MainContextMenu.h"
#include "games/lexmoor/info/HelpScreen.h"
#include "games/lexmoor/over/MainMenuButton.h"
#include "games/lexmoor/over/OverBlur.h"
#include "games/scenarios/GameScenario.h"

namespace lexmoor::test {
namespace {
using nlohmann::json;

// The screens in the running game: the real controller opens and closes them.
class ScreensInGame : public GameScenario {
 protected:
  // Null when nothing stands at that path or when it is of another type, so callers can use the
  // result as a test for the overlay.
  std::shared_ptr<OverBlur> overlay() { return std::dynamic_pointer_cast<OverBlur>(host->find("root/lexmoor/overBlur")); }
  std::shared_ptr<MainContextMenu> menu() {
    return std::dynamic_pointer_cast<MainContextMenu>(host->find("root/lexmoor/contextMenu"));
  }
  // The count is stored per difficulty as an array of one number; a store not yet written reads as
  // 0.
  int startedPuzzles() {
    auto v = stored("mystasiStarted3" + Settings::difficulty);
    return v.is_array() ? v[0].get<int>() : 0;
  }
  double time() { return dump()["time"].get<double>(); }
};

TEST_F(ScreensInGame, TheFirstStartTapLeadsThroughTheTutorialIntoPlay) {
  start();
  waitForPuzzle();
  auto shown = overlay();
  ASSERT_TRUE(shown);
  // The start button sits on the overlay that covers a fresh puzzle.
  tapCentreOf(*shown->lastButt());
  host->advance(400);
  EXPECT_EQ(dump()["menuStatus"], "mainContext");
  EXPECT_EQ(stored("contextFirst14"), json::array({true})) << "written when the tutorial begins";
  // The local pointer keeps the overlay alive after its removal, so its missing stage can still be
  // checked.
  EXPECT_FALSE(shown->stage());
  auto explanation = host->find("root/lexmoor/explanation");
  ASSERT_TRUE(explanation);
  host->advance(2000);
  EXPECT_EQ(time(), 0) << "the stopwatch waits for the end of the tutorial";
  tapCentreOf(*explanation);
  host->advance(400);
  EXPECT_FALSE(host->find("root/lexmoor/explanation"));
  // The explanation has gone but the menu is still open; this tap beside it closes the menu, and
  // only then do play and the stopwatch begin.
  host->tap(320, 100);
  host->advance(1500);
  EXPECT_EQ(dump()["menuStatus"], "inGame");
  EXPECT_GT(time(), 1);

  // The store outlives the restart, so the flag written above lets the second start tap go
  // straight into play.
  restart();
  waitForPuzzle();
  tapCentreOf(*overlay()->lastButt());
  host->advance(400);
  EXPECT_EQ(dump()["menuStatus"], "inGame") << "the tutorial comes once per installation";
  EXPECT_FALSE(host->find("root/lexmoor/explanation"));
}

// Each round opens the menu from play, taps one item, checks the screen it led to and then goes
// back, so one failing return would disturb the items after it.
TEST_F(ScreensInGame, MenuItemsCloseTheMenuThenOpenTheirScreen) {
  struct Case {
    const char* item;
    bool topRow;
    const char* state;  // once the menu has slid out
  };
  const Case cases[] = {{"help_mc", true, "helpScreen"},
                        {"newGame_mc", true, "newgameScreen"},
                        {"pause_mc", true, "overblur"},
                        {"statistics_mc", true, "statistics"},
                        {"settings_mc", false, "settingsScreen"},
                        {"highscore_mc", false, "highScore"}};
  start();
  waitForPuzzle();
  startPlaying();
  for (const Case& c : cases) {
    game().showContext();
    host->advance(400);
    ASSERT_EQ(dump()["menuStatus"], "mainContext") << c.item;
    auto m = menu();
    // Brings the top row to its zero position, so that the tap at an item's centre does not depend
    // on how far the row was shifted.
    m->topLine()->setX(0);
    auto line = c.topRow ? m->topLine() : m->bottomLine();
    tapCentreOf(*line->getChildByName(c.item));
    host->advance(600);
    EXPECT_EQ(dump()["menuStatus"], c.state) << c.item;
    // The menu must have left the stage by the time the new screen reports its state; the pointer
    // m keeps it alive for this check.
    EXPECT_FALSE(m->stage()) << c.item;
    // Back to play for the next item.
    if (auto help = std::dynamic_pointer_cast<HelpScreen>(host->find("root/lexmoor/helpScreen"))) {
      tapCentreOf(*help->backButton());
    } else if (auto question = std::dynamic_pointer_cast<NewGameScreen>(host->find("root/lexmoor/newGameScreen"))) {
      tapCentreOf(*question->playButton());
    } else if (auto stats = host->find("root/lexmoor/statistics/back_mc2")) {
      tapCentreOf(*stats);
      host->advance(400);
    } else if (auto settings = host->find("root/lexmoor/settings"); settings && settings->stage()) {
      tapCentreOf(*host->find("root/lexmoor/settings/back_mc"));
    } else if (auto paused = overlay()) {
      tapCentreOf(*paused->lastButt());
    } else if (auto scores = std::dynamic_pointer_cast<NewHighScore>(host->find("root/lexmoor/highScore"));
               scores && scores->stage()) {
      tapCentreOf(*scores->backButton);
    }
    host->advance(1000);
  }
}

TEST_F(ScreensInGame, YesStartsExactlyOnePuzzleHoweverOftenTapped) {
  start();
  waitForPuzzle();
  startPlaying();
  game().showNewGameScreen();
  host->advance(600);
  auto question = std::dynamic_pointer_cast<NewGameScreen>(host->find("root/lexmoor/newGameScreen"));
  ASSERT_TRUE(question);
  auto yes = question->saveButton();
  // The taps fall 60 ms apart, while the dialog is still closing, so the later ones can reach a
  // button that has already been answered.
  for (int i = 0; i < 3; ++i) {
    tapCentreOf(*yes);
    host->advance(60);
  }
  host->advance(2500);
  // Two in all: the puzzle from the start of the game and the single new one. A repeated answer
  // would show here as 3 and also in the stored statistics.
  EXPECT_EQ(dump()["shownPuzzles"], 2);
  EXPECT_EQ(startedPuzzles(), 2);
  // The new puzzle waits under the overlay for its start tap, like the first one.
  EXPECT_EQ(dump()["menuStatus"], "overblur");
}

TEST_F(ScreensInGame, TimeSpentInTheHelpDoesNotCount) {
  start();
  waitForPuzzle();
  startPlaying();
  host->advance(2000);
  game().showHelp();
  host->advance(100);
  // Taken 100 ms after the help was asked for, so the moments before the stopwatch stops are
  // already in it.
  double opened = time();
  host->advance(5000);
  auto help = std::dynamic_pointer_cast<HelpScreen>(host->find("root/lexmoor/helpScreen"));
  ASSERT_TRUE(help);
  tapCentreOf(*help->backButton());
  host->advance(450);
  // More than five seconds have gone by, yet the reading may differ by 0.15 s at most; the closing
  // of the help is not counted either.
  EXPECT_NEAR(time(), opened, 0.15);
  EXPECT_EQ(dump()["menuStatus"], "mainScreen");
  host->advance(2000);
  EXPECT_GT(time(), opened + 1.5) << "and it runs on afterwards";
}

}  // namespace
}  // namespace lexmoor::test
