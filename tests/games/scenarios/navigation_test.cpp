/*
 * Moves the game between its screens and checks what may run or show on each: stopwatch, music,
 * in-game menu and the dimmer behind dialogs. A shared table of named states brings a freshly
 * started game to a screen, and two parameterized suites pick their rows from it by name. The
 * other tests call the controller directly and advance the host's clock to stop at chosen moments
 * of a fade or slide.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/ui/diverse/AudioDialog.h"
#include "common/ui/diverse/MP3Player.h"
#include "common/ui/diverse/SoundObject.h"
#include "runtime/sound/SoundChannel.h"
#include "games/lexmoor/tools/StopWatchWrapper.h"
#include "games/lexmoor/tools/ToolPanel.h"
#include "games/scenarios/GameScenario.h"

namespace lexmoor::test {
namespace {
using nlohmann::json;

// The player is a static pointer that the game itself fills, so a null one counts as silence.
bool musicPlays() { return AudioDialog::mp3Player && AudioDialog::mp3Player->_isPlaying; }

// Brings the game from a fresh start into one screen state.
struct StateCase {
  const char* name;
  // Runs after waitForPuzzle(), with the start overlay already up; that is why "UnderStart" has
  // nothing to do.
  std::function<void(GameScenario&)> reach;
  // The menuStatus the dump must show once reach has run.
  const char* status;
};

const std::vector<StateCase>& states() {
  // Built on the first call and kept, so references to its entries stay valid for as long as a
  // test needs them.
  static const std::vector<StateCase> cases{
      {"Playing", [](GameScenario& s) { s.startPlaying(); }, "inGame"},
      {"UnderStart", [](GameScenario&) {}, "overblur"},
      {"Calculating",
       [](GameScenario& s) {
         s.startPlaying();
         s.game().replay();
         // Short enough to stop while the new puzzle is still being made.
         s.host->advance(100);
       },
       "calculating"},
      {"InADialog",
       [](GameScenario& s) {
         s.startPlaying();
         s.game().showHelp();
         s.host->advance(600);
       },
       "helpScreen"},
      {"BackFromADialog",
       [](GameScenario& s) {
         s.startPlaying();
         // No dialog needs to be open first: the call alone sets the "mainScreen" status, which
         // counts as playable just as "inGame" does.
         s.game().mainScreen();
       },
       "mainScreen"},
  };
  return cases;
}

struct FocusCase {
  const char* state;
  // The two differ only for an open dialog, where the music comes back but the stopwatch keeps
  // waiting.
  bool stopwatchRuns, musicPlays;  // after coming back
};
// GoogleTest finds this by argument type and prints the state's name instead of the raw bytes of
// the struct.
void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.state; }

class FocusPerState : public GameScenario, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusPerState, DeactivationSavesAndPausesActivationResumesOnlyWhereItMay) {
  const auto& c = GetParam();
  // Names are compared as strings because two const char* would compare addresses. The result is
  // dereferenced directly, so the name in a FocusCase must exist in states(); the same holds for
  // MenuCase below.
  const auto& state = *std::find_if(states().begin(), states().end(), [&](const auto& s) { return s.name == std::string(c.state); });
  start();
  waitForPuzzle();
  state.reach(*this);
  // Without this check a state that was not reached could still pass the expectations below.
  ASSERT_EQ(dump()["menuStatus"], state.status);
  host->deactivate();
  // After a deactivation both must stand still whatever the state; the parameters matter only
  // after activate().
  EXPECT_FALSE(game().myTools()->timer()->running());
  EXPECT_FALSE(musicPlays());
  EXPECT_TRUE(stored("usedVoc6").is_array()) << "the memories are written on deactivation";
  EXPECT_TRUE(stored("frequencies1").is_array());
  host->activate();
  EXPECT_EQ(game().myTools()->timer()->running(), c.stopwatchRuns);
  EXPECT_EQ(musicPlays(), c.musicPlays);
}

INSTANTIATE_TEST_SUITE_P(States, FocusPerState,
                         ::testing::Values(FocusCase{"Playing", true, true}, FocusCase{"BackFromADialog", true, true},
                                           FocusCase{"UnderStart", false, false}, FocusCase{"Calculating", false, false},
                                           FocusCase{"InADialog", false, true}),
                         [](const auto& info) { return std::string(info.param.state); });

TEST_F(GameScenario, TheGameTakesTheStoredVolumesForItsEffectsAndMusic) {
  // Volumes are stored in thousandths, music first and effects second: 800 becomes 0.8 for the
  // player and 250 becomes 0.25 for the sound of a found word. They must be in the store before
  // start() for the game to pick them up.
  store(AudioDialog::STORE_NAME, json::array({800, 250}));
  start();
  waitForPuzzle();
  ASSERT_TRUE(AudioDialog::mp3Player) << "the game builds the music player";
  EXPECT_DOUBLE_EQ(AudioDialog::mp3Player->volume(), 0.8);
  EXPECT_FALSE(musicPlays()) << "silent under the first overlay";
  startPlaying();
  EXPECT_TRUE(musicPlays()) << "the tutorial's end starts the music";
  auto [a, b] = ends(0);
  host->drag(a.x, a.y, b.x, b.y, 300);
  ASSERT_TRUE(AudioDialog::woosh->channel());
  EXPECT_DOUBLE_EQ(AudioDialog::woosh->channel()->soundTransform().volume, 0.25);
  game().pauseIt();
  EXPECT_FALSE(musicPlays()) << "a pause silences it";
  startPlaying();
  EXPECT_TRUE(musicPlays()) << "\"Continue\" brings it back";
  AudioDialog::setMusicVolume(0.5);
  // Setting the music volume writes at once and only changes its own slot: 0.5 becomes 500, while
  // the effects keep 250.
  EXPECT_EQ(stored(AudioDialog::STORE_NAME), json::array({500, 250}));
  restart();
  waitForPuzzle();
  EXPECT_DOUBLE_EQ(AudioDialog::mp3Player->volume(), 0.5);
}

TEST_F(GameScenario, AFirstStartStoresTheDefaultVolumes) {
  start();
  waitForPuzzle();
  EXPECT_EQ(stored(AudioDialog::STORE_NAME), json::array({0, 600}));
}

TEST_F(GameScenario, ADeactivationBeforeTheFirstPuzzleWritesNothing) {
  start();
  // Late enough for the splash, but well before the 2500 ms after which the tests count on a
  // puzzle. With no puzzle yet there is nothing worth saving, and both entries must stay null.
  host->advance(1200);
  host->deactivate();
  EXPECT_TRUE(stored("usedVoc6").is_null());
  EXPECT_TRUE(stored(SavedGame::nameForScreenClass()).is_null());
}

struct MenuCase {
  const char* state;
  bool opens;
};
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.state; }

class MenuPerState : public GameScenario, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuPerState, TheInGameMenuOpensOnlyOverThePlayablePuzzle) {
  const auto& c = GetParam();
  const auto& state = *std::find_if(states().begin(), states().end(), [&](const auto& s) { return s.name == std::string(c.state); });
  start();
  waitForPuzzle();
  state.reach(*this);
  game().showContext();
  host->frames(1);
  // A refused menu must also leave the status as it was, not just stay hidden.
  EXPECT_EQ(dump()["menuStatus"], c.opens ? "mainContext" : state.status);
  EXPECT_EQ(host->find("root/lexmoor/contextMenu") != nullptr, c.opens);
}

INSTANTIATE_TEST_SUITE_P(States, MenuPerState,
                         ::testing::Values(MenuCase{"Playing", true}, MenuCase{"BackFromADialog", true},
                                           MenuCase{"UnderStart", false}, MenuCase{"Calculating", false},
                                           MenuCase{"InADialog", false}),
                         [](const auto& info) { return std::string(info.param.state); });

TEST_F(GameScenario, ATouchOnTheDimmerClosesTheMenuBackToThePuzzle) {
  start();
  waitForPuzzle();
  startPlaying();
  game().showContext();
  host->advance(600);
  ASSERT_EQ(dump()["menuStatus"], "mainContext");
  // A point beside the menu, so the touch lands on the dimmer.
  host->tap(320, 150);
  host->advance(600);
  EXPECT_EQ(dump()["menuStatus"], "mainScreen");
  EXPECT_FALSE(host->find("root/lexmoor/contextMenu"));
  EXPECT_FALSE(game().fader->visible());
}

// The dialog dimmer has one animation slot: a new fade starts where the running one stood.
TEST_F(GameScenario, ADialogOpenedDuringTheFadeOutStartsFromTheCurrentAlpha) {
  start();
  waitForPuzzle();
  startPlaying();
  game().showNewGameScreen();
  host->advance(400);
  EXPECT_NEAR(game().fader->alpha(), 0.9, 0.01);
  game().mainScreen();
  host->advance(350);  // half of the 0.7 s fade-out
  const double halfway = game().fader->alpha();
  // Half of the way down from 0.9 is 0.45.
  EXPECT_NEAR(halfway, 0.45, 0.05);
  game().showHelp();
  host->frames(1);
  // One frame after the new fade begins, alpha may only have risen slightly from where the old one
  // stopped.
  EXPECT_GE(game().fader->alpha(), halfway) << "no jump down to 0";
  EXPECT_LT(game().fader->alpha(), halfway + 0.1) << "no jump up either";
  host->advance(1000);
  EXPECT_NEAR(game().fader->alpha(), 0.9, 0.01) << "the old fade-out did not finish and hide it";
  EXPECT_TRUE(game().fader->visible());
}

TEST_F(GameScenario, TheMenuOpenedRightAfterADialogClosedStandsOnAClearDimmer) {
  start();
  waitForPuzzle();
  startPlaying();
  game().showNewGameScreen();
  host->advance(400);
  game().mainScreen();
  // The 0.7 s fade-out is still running here, so the menu meets a dimmer that is partly dark.
  host->advance(200);
  game().showContext();
  EXPECT_EQ(game().fader->alpha(), 0);
  // Longer than the rest of the old fade-out, whose end would otherwise hide the dimmer and with
  // it the surface that closes the menu by touch.
  host->advance(1000);
  EXPECT_TRUE(game().fader->visible()) << "the stopped fade-out does not hide it";
  EXPECT_EQ(game().fader->alpha(), 0);
}

struct DimmerCase {
  const char* name;
  std::function<void(GameScenario&)> before;  // what comes on top of the dimmer first
  std::function<void(Lexmoor&)> open;
};
void PrintTo(const DimmerCase& c, std::ostream* os) { *os << c.name; }

class DimmerPerDialog : public GameScenario, public ::testing::WithParamInterface<DimmerCase> {};

// No frame runs between opening the dialog and looking at the children, so the order must be right
// as soon as the call returns.
TEST_P(DimmerPerDialog, TheDimmerRisesAboveTheSceneAndStaysBelowTheDialog) {
  start();
  waitForPuzzle();
  startPlaying();
  GetParam().before(*this);
  GetParam().open(game());
  const auto& children = game().children();
  // The size is unsigned: with fewer than two children, size() - 2 would wrap to a huge index.
  ASSERT_GE(children.size(), 2u);
  EXPECT_EQ(children[children.size() - 2], game().fader) << "just below the dialog";
  EXPECT_NE(children.back(), game().fader);
  EXPECT_TRUE(game().fader->visible());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DimmerPerDialog,
    ::testing::Values(DimmerCase{"HelpFromTheMenu", [](GameScenario& s) { s.game().showContext(); },
                                 [](Lexmoor& g) { g.showHelp(); }},
                      DimmerCase{"NewGameOverTheMenu", [](GameScenario& s) { s.game().showContext(); },
                                 [](Lexmoor& g) { g.showNewGameScreen(); }},
                      DimmerCase{"RatingOverThePause", [](GameScenario& s) { s.game().pauseIt(); },
                                 [](Lexmoor& g) { g.showRateScreen(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameScenario, TheRatingPromptShowsItsDimmerAtOnce) {
  start();
  waitForPuzzle();
  startPlaying();
  game().showRateScreen();
  // No time has passed since the call, so this alpha is set directly and not faded in like the 0.9
  // of the other dialogs.
  EXPECT_EQ(game().fader->alpha(), 0.6);
  EXPECT_TRUE(game().fader->visible());
}

TEST_F(GameScenario, AScrollingDialogOverTheMenuGetsASnapshotAndGivesTheOrderBack) {
  start();
  waitForPuzzle();
  startPlaying();
  game().showContext();
  host->advance(600);
  // A bare named sprite is enough here, since only the order of the children is looked at.
  auto dialog = std::make_shared<rt::Sprite>();
  dialog->setName("scores");
  game().fader->setVisible(true);
  game().addChild(dialog);
  const json before = dump()["screens"];
  game().reduceAllExceptMeOnTop(dialog);
  EXPECT_TRUE(game().isReduced());
  // The scene below the menu has become one picture; the menu, the dimmer and the dialog stay
  // separate above it.
  EXPECT_EQ(dump()["screens"], json::array({"snapshot", "contextMenu", "fader", "scores"}));
  host->advance(600);  // the menu slides out above the picture
  EXPECT_FALSE(host->find("root/lexmoor/contextMenu"));
  game().restoreReduceMeOnTop(dialog);
  EXPECT_FALSE(game().isReduced());
  json expected = json::array();
  // The menu slid out while the scene was reduced, so the old order must come back without it.
  for (const auto& name : before)
    if (name != "contextMenu") expected.push_back(name);
  EXPECT_EQ(dump()["screens"], expected);
}

}  // namespace
}  // namespace lexmoor::test
