/*
 * Follows puzzles through their whole life on the headless host: first start, finding words,
 * results, the next puzzle, and saving and resuming across a restart. Most checks compare the
 * game's dump with what lies in the store, above all the count of started puzzles, which tells a
 * resumed puzzle from a newly generated one. Time passes only when a test advances the host, so
 * the waits decide which screen is seen.
 */
#include <gtest/gtest.h>

#include "games/lexmoor/DirectionTable.h"
#include "games/lexmoor/SavedGame.h"
#include "games/lexmoor/over/OverBlur.h"
#include "games/scenarios/GameScenario.h"
#include "runtime/device/NativeApplication.h"
#include "runtime/text/Utf8.h"

namespace lexmoor::test {
namespace {
using nlohmann::json;

// Every word of a dump reads from its place in the dumped letters.
void expectWordsReadFromPlaces(const json& d) {
  for (const auto& w : d["words"]) {
    const auto step = DirectionTable::find(w["direction"].get<std::string>());
    // ASSERT leaves only this helper, not the calling test, which goes on with its next line.
    ASSERT_TRUE(step);
    // Decoded to code points so that one step in the grid matches one letter: "Ä" takes two bytes
    // in UTF-8 but fills a single cell.
    const std::u32string grid = rt::decodeUtf8(w["grid"].get<std::string>());
    std::string read;
    // Letter i lies i steps from the start, with the column as the first index and the row as the
    // second.
    for (std::size_t i = 0; i < grid.size(); ++i)
      read += d["table"][w["x"].get<int>() + int(i) * step->incX][w["y"].get<int>() + int(i) * step->incY].get<std::string>();
    EXPECT_EQ(read, w["grid"].get<std::string>());
  }
}

int started(GameScenario& s, const std::string& diff) {
  // The count is kept per difficulty, which ends the entry's name. An entry that was never written
  // reads as 0.
  auto v = s.stored("mystasiStarted3" + diff);
  return v.is_array() ? v[0].get<int>() : 0;
}

struct ScreenClass {
  int width, height;
  // The height after scaling the width to 640: a 600 x 1000 screen gives 1000 * 640 / 600 =
  // 1066.7, hence 1067.
  double design;
  int rows;
};
void PrintTo(const ScreenClass& c, std::ostream* os) { *os << c.design; }

class FirstStart : public GameScenario, public ::testing::WithParamInterface<ScreenClass> {};

TEST_P(FirstStart, ShowsTheSplashThenAPuzzleOfTheClassGrid) {
  const auto c = GetParam();
  start(c.width, c.height);
  host->advance(1000);
  EXPECT_EQ(dump()["screens"], json::array());
  // Together with the check before it, this pins the splash to between 1000 and 1120 ms after the
  // start.
  host->advance(120);
  EXPECT_EQ(dump()["screens"], json::array({"splash"}));
  waitForPuzzle();
  // Taken once under the overlay; the word-order check at the end still reads this copy.
  const json d = dump();
  EXPECT_EQ(d["screenClass"], c.design);
  EXPECT_EQ(d["columns"], 10);
  EXPECT_EQ(d["rows"], c.rows);
  ASSERT_EQ(d["table"].size(), 10u);
  EXPECT_EQ(d["table"][0].size(), std::size_t(c.rows));
  EXPECT_EQ(d["words"].size(), 15u);
  expectWordsReadFromPlaces(d);
  EXPECT_EQ(d["menuStatus"], "overblur");
  EXPECT_EQ(d["time"], 0.0) << "no time runs under the overlay";
  // The puzzle counts as started as soon as it is shown, before the player taps Start.
  EXPECT_EQ(started(*this, "2"), 1);
  // The first tap of an installation opens the tutorial; the tap after it starts the game.
  tapCentreOf(*std::dynamic_pointer_cast<OverBlur>(host->find("root/lexmoor/overBlur"))->lastButt());
  host->advance(400);
  EXPECT_EQ(dump()["menuStatus"], "mainContext");
  ASSERT_TRUE(host->find("root/lexmoor/explanation"));
  finishTutorial();
  EXPECT_EQ(dump()["menuStatus"], "inGame");
  EXPECT_FALSE(host->find("root/lexmoor/gestureArm"));
  // The word list is in character-code order.
  for (std::size_t k = 1; k < d["words"].size(); ++k)
    EXPECT_LT(d["words"][k - 1]["word"].get<std::string>(), d["words"][k]["word"].get<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Classes, FirstStart,
                         ::testing::Values(ScreenClass{640, 960, 960, 9}, ScreenClass{600, 1000, 1067, 10},
                                           ScreenClass{640, 1136, 1136, 10}),
                         [](const auto& info) { return std::to_string(int(info.param.design)); });

TEST_F(GameScenario, EveryWordFoundEndsThePuzzleOnceAndTheNextFollows) {
  start();
  waitForPuzzle();
  startPlaying();
  int done = 0;
  game().searchTable()->addEventListener("done", [&](rt::Event&) { ++done; });
  const int words = static_cast<int>(dump()["words"].size());

  // Must come before word 0 is found, or the refused backward drag would prove nothing.
  dragWordBackwards(0);
  EXPECT_FALSE(dump()["words"][0]["found"]) << "a drag from the last letter to the first is not a find";
  // Word 0 is found by two taps and the others by dragging, so both ways of marking a word count
  // towards the end.
  twoTapWord(0);
  EXPECT_TRUE(dump()["words"][0]["found"]);
  for (int k = 1; k < words; ++k) {
    dragWord(k);
    ASSERT_TRUE(dump()["words"][k]["found"]) << "word " << k;
  }
  json d = dump();
  // Counts the event itself, so a second "done" for the same puzzle would show as 2.
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(d["finished"]);
  EXPECT_EQ(d["lines"].size(), std::size_t(words));
  EXPECT_EQ(d["solvedWords"].size(), std::size_t(words));
  EXPECT_EQ(stored("mystasiWords32"), json::array({words}));
  EXPECT_TRUE(stored(SavedGame::nameForScreenClass()).is_null()) << "a finished puzzle leaves no saved game";

  host->advance(1600);
  EXPECT_EQ(dump()["menuStatus"], "resultsScreen");
  playOnFromResults();
  // Lets the results leave and the next puzzle be generated before the dump is read.
  host->advance(700 + 400 + 1500);
  d = dump();
  EXPECT_EQ(d["menuStatus"], "overblur") << "the next puzzle waits under Start";
  EXPECT_FALSE(d["finished"]);
  EXPECT_EQ(d["shownPuzzles"], 2);
  EXPECT_EQ(d["lines"].size(), 0u);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(started(*this, "2"), 2);
}

TEST_F(GameScenario, ADeactivatedPuzzleResumesAtTheNextStart) {
  start();
  waitForPuzzle();
  startPlaying();
  dragWord(2);
  dragWord(5);
  twoTapWord(7);
  host->advance(5000);
  host->deactivate();
  // Dumped after the deactivation, when the stopwatch already stands; only so can the resumed time
  // be compared for exact equality.
  const json before = dump();
  const double savedTime = before["time"].get<double>();
  ASSERT_GT(savedTime, 5);

  // The settings change in between; the saved puzzle keeps its own difficulty.
  store("settings-general", json::array({"9", "0", true, true, "true"}));
  restart();
  waitForPuzzle();
  const json after = dump();
  EXPECT_EQ(after["table"], before["table"]);
  EXPECT_EQ(after["words"], before["words"]);
  EXPECT_EQ(after["struck"], before["struck"]);
  EXPECT_EQ(after["lines"], before["lines"]);
  EXPECT_EQ(after["solvedWords"], before["solvedWords"]);
  EXPECT_EQ(after["clicks"], before["clicks"]);
  EXPECT_EQ(after["difficulty"], "2");
  EXPECT_EQ(after["time"].get<double>(), savedTime) << "the stopwatch waits under Continue";
  EXPECT_EQ(after["menuStatus"], "overblur");
  // Type 1 is the overlay a resumed puzzle waits under.
  EXPECT_EQ(std::dynamic_pointer_cast<OverBlur>(host->find("root/lexmoor/overBlur"))->type(), 1);
  startPlaying();
  EXPECT_EQ(dump()["menuStatus"], "inGame") << "no tutorial a second time";
  host->advance(1000);
  EXPECT_GT(dump()["time"].get<double>(), savedTime);
  EXPECT_EQ(started(*this, "2"), 1) << "a resumed puzzle is not counted again";
  // Shows that the changed setting did not start a puzzle of difficulty "0" in the background.
  EXPECT_EQ(started(*this, "0"), 0);
}

TEST_F(GameScenario, ClosingTheWindowSavesAsADeactivationDoes) {
  start();
  waitForPuzzle();
  startPlaying();
  dragWord(1);
  // Leaves through the application's exit, with no deactivate() from the test, so the save must
  // come from the exit itself.
  rt::NativeApplication::instance().exit();
  const json saved = stored(SavedGame::nameForScreenClass());
  ASSERT_TRUE(saved.is_array());
  // Entry 6 holds struck words as they are spelled in the grid, which is why the dump's "grid" is
  // compared and not its "word".
  EXPECT_EQ(saved[6], json::array({dump()["words"][1]["grid"]}));
}

TEST_F(GameScenario, ADamagedSavedGameGivesAFreshPuzzle) {
  start();
  waitForPuzzle();
  // The overlay is still up, yet the untouched puzzle is saved too.
  host->deactivate();
  json saved = stored(SavedGame::nameForScreenClass());
  ASSERT_TRUE(saved.is_array());
  // Picks Z when the cell already holds Q, so the letter is certain to change.
  saved[0][3][4] = saved[0][3][4] == "Q" ? "Z" : "Q";  // a letter a word may need
  // The changed cell may belong to no word; a word that does not read from its place makes the
  // refusal certain.
  saved[3][0] = "NOTHERE";
  store(SavedGame::nameForScreenClass(), saved);
  restart();
  waitForPuzzle();
  // The first start counted one, so a resumed save would leave the count at 1.
  EXPECT_EQ(started(*this, "2"), 2) << "a new puzzle was generated";
  EXPECT_EQ(dump()["words"].size(), 15u);
  expectWordsReadFromPlaces(dump());
}

TEST_F(GameScenario, TheStopwatchShowsDashesWhenSwitchedOff) {
  store("updatesV7", json(std::vector<bool>(11, true)));
  // The fourth entry, false here, is what turns the stopwatch display off. It is stored before
  // start() so that the game comes up with it.
  store("settings-general", json::array({"9", "2", true, false, "true"}));
  start();
  waitForPuzzle();
  startPlaying();
  host->advance(1200);
  const json d = dump();
  EXPECT_EQ(d["stopwatch"], "- - -");
  EXPECT_GT(d["time"].get<double>(), 1) << "the count runs on";
}

TEST_F(GameScenario, ASecondNewGameRequestBuildsNoSecondPuzzle) {
  start();
  waitForPuzzle();
  game().replay();
  // Comes with no time in between, while the first request is still being worked on.
  game().replay();
  host->advance(2000);
  // The puzzle from the start plus one for both requests.
  EXPECT_EQ(dump()["shownPuzzles"], 2);
  EXPECT_EQ(started(*this, "2"), 2);
}

}  // namespace
}  // namespace lexmoor::test

namespace lexmoor::test {
namespace {

// Each replay() brings one more puzzle, so the first start and two replays reach the third.
TEST_F(GameScenario, TheRatingPromptComesWithTheThirdPuzzleAndStopsNoClockUnderTheOverlay) {
  start();
  waitForPuzzle();
  startPlaying();
  game().replay();
  host->advance(2000);
  EXPECT_EQ(dump()["menuStatus"], "overblur") << "not with the second puzzle";
  startPlaying();
  game().replay();
  host->advance(2000);
  EXPECT_EQ(dump()["shownPuzzles"], 3);
  EXPECT_EQ(dump()["menuStatus"], "rateScreen");
  // Three seconds pass under the prompt; the new puzzle has not been started by the player, so its
  // clock must still read zero.
  host->advance(3000);
  EXPECT_EQ(dump()["time"], 0.0);
}

}  // namespace
}  // namespace lexmoor::test
