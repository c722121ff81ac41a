/*
 * Drives the running game with synthetic touches and checks how a word selection ends and how it
 * is coloured. Both fixtures add only a parameter to GameScenario, so each case starts its own
 * game and waits for a puzzle before touching the grid. The flick cases finish a drag within a few
 * frames and read the result from the game's dump. The tint cases stop halfway through a drag and
 * compare the selection layer's colour transform with the one built from the current theme.
 */
#include <gtest/gtest.h>

#include "games/lexmoor/Settings.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "games/scenarios/GameScenario.h"
#include "runtime/time/Scheduler.h"

namespace lexmoor::test {
namespace {

struct FlickCase {
  const char* name;
  int frames;  // the finger's last move and its release fall in the same frame
};
void PrintTo(const FlickCase& c, std::ostream* os) { *os << c.name; }

class QuickFlick : public GameScenario, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(QuickFlick, AReleaseInTheFrameOfTheLastMoveIsJudgedWhereTheFingerLetGo) {
  start();
  waitForPuzzle();
  startPlaying();
  const auto words = game().tableWordsPlaced().size();
  // Every third word is enough: 0, 3, 6 and so on.
  for (std::size_t k = 0; k < words; k += 3) {
    auto [a, b] = ends(static_cast<int>(k));
    // The duration is given in whole frames, so with 1 the entire drag, from touch to release, has
    // a single frame to happen in.
    host->drag(a.x, a.y, b.x, b.y, GetParam().frames * rt::Scheduler::kFrameMs);
    host->frames(1);
    EXPECT_TRUE(dump()["words"][k]["found"]) << dump()["words"][k]["grid"];
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, QuickFlick, ::testing::Values(FlickCase{"OneFrame", 1}, FlickCase{"ThreeFrames", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TintCase {
  const char* name;
  bool changeTheme;
};
void PrintTo(const TintCase& c, std::ostream* os) { *os << c.name; }

class SelectionTint : public GameScenario, public ::testing::WithParamInterface<TintCase> {};

TEST_P(SelectionTint, TheLiveSelectionShowsInTheThemesColourFromTheFirstDrag) {
  store("contextFirst14", nlohmann::json::array({true}));  // no tutorial, whose last tap reaches the grid
  start();
  waitForPuzzle();
  startPlaying();
  if (GetParam().changeTheme) {
    // A drag in the old theme leaves its colour on the layer.
    auto [a, b] = ends(1);
    host->drag(b.x, b.y, a.x, a.y, 300);
    const int before = Settings::presentTheme->selectColorsSearchTable.selectionTint;
    // Picks a theme that is sure to differ from the current one: "3" becomes "6", anything else
    // becomes "3".
    Settings::theme = Settings::theme == "3" ? "6" : "3";
    game().settingsScreen()->activateTheme();
    game().dispatchEvent(Settings::NEW_THEME);
    // With equal tints the final comparison could not tell a leftover colour from the new one.
    ASSERT_NE(Settings::presentTheme->selectColorsSearchTable.selectionTint, before);
  }
  // Two letters of a word, still held: no word is found, so nothing but the drag can tint.
  auto [a, b] = ends(0);
  // Fraction of the way from the first letter to the last that covers one letter: five letters
  // have four gaps, so 0.25. Code points are counted because a letter may take several bytes.
  const double step = 1.0 / (rt::codePointCount(game().tableWordsPlaced()[0]) - 1);
  host->down(a.x, a.y);
  host->frames(1);
  host->move(a.x + (b.x - a.x) * step, a.y + (b.y - a.y) * step);
  host->frames(1);
  // Two letters in the bubble prove that the drag is live and has reached exactly the second
  // letter.
  ASSERT_EQ(rt::codePointCount(dump()["bubble"].get<std::string>()), 2u);
  const auto want = Settings::createColorTransform(Settings::presentTheme->selectColorsSearchTable.selectionTint);
  ASSERT_TRUE(want);
  EXPECT_EQ(game().searchTable()->selectionLayer()->colorTransform(), *want);
  host->up(b.x, b.y);
}

INSTANTIATE_TEST_SUITE_P(Moments, SelectionTint,
                         ::testing::Values(TintCase{"FirstOfTheRun", false}, TintCase{"FirstAfterAThemeChange", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexmoor::test
