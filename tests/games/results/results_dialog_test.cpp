/*
 * Covers the results dialog at two levels. The first tests call its static functions for score,
 * time, hint and name texts with fixed values. The scenario tests then play a puzzle to its end in
 * the headless game, advance the clock by hand and press the dialog's buttons, so that the fade,
 * the name field and the stored data are seen working together. The stopwatch setting is shared by
 * the whole program, so the scenario restores it after each test.
 */
#include <gtest/gtest.h>

#include "common/ui/buttons/SubmitButton.h"
#include "common/ui/buttons/TapButton.h"
#include "common/ui/EditorArt.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/results/ResultsDialog.h"
#include "games/lexmoor/tools/StopWatchWrapper.h"
#include "games/lexmoor/tools/ToolPanel.h"
#include "games/scenarios/GameScenario.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextEvent.h"

namespace lexmoor::test {
namespace {
using nlohmann::json;

const json& texts(const char* code) { return ResultsDialog::dialogTexts[code]; }

// Less time gives a higher score, and the points shown are the score divided by 50 and rounded:
// 985380 / 50 = 19707.6 becomes 19708. Scores are compared exactly although they are doubles, so
// changing the order of the calculation could break the match.
TEST(ResultsScore, ScoreAndPointsFollowTheFormulaInItsOrder) {
  struct Case {
    double words, seconds, score;
    long long points;
  };
  const Case cases[] = {{15, 100.0, 846563, 16931}, {15, 60.0, 985380, 19708}, {15, 1.0, 1935000, 38700},
                        {15, 0.0, 2257500, 45150}};
  for (const Case& c : cases) {
    const double score = ResultsDialog::score(c.words, c.seconds);
    EXPECT_EQ(score, c.score) << c.seconds << " s";
    EXPECT_EQ(ResultsDialog::shownPoints(score), c.points) << c.seconds << " s";
  }
  EXPECT_EQ(ResultsDialog::pointsText(texts("en"), 846563), "16931 points");
  EXPECT_EQ(ResultsDialog::pointsText(texts("ru"), 985380), "19708 баллов");
  // Rows and the points text round halves upward: 575 / 50 = 11.5.
  EXPECT_EQ(ResultsDialog::shownPoints(574), 11);
  EXPECT_EQ(ResultsDialog::shownPoints(575), 12);
}

// The singular belongs to the shown value 1.0 alone; 0.9 and 0.0 take the plural. One decimal is
// always written, even for whole seconds.
TEST(ResultsScore, TimeTextsTakeTheSingularOnlyForOneSecondFlat) {
  struct Case {
    const char* language;
    double seconds;
    const char* text;
  };
  const Case cases[] = {{"en", 1.0, "1.0 second"},     {"en", 0.9, "0.9 seconds"},
                        {"en", 2.0, "2.0 seconds"},    {"en", 125.3, "125.3 seconds"},
                        {"en", 83.4, "83.4 seconds"},  {"de", 1.0, "1.0 Sekunde"},
                        {"de", 1.1, "1.1 Sekunden"},   {"ru", 0.0, "0.0 секунды"}};
  for (const Case& c : cases) EXPECT_EQ(ResultsDialog::timeText(texts(c.language), c.seconds), c.text);
  // Times are rounded to tenths with halves going up, so 0.25 becomes 0.3 and 99.96 carries over
  // to 100.0.
  EXPECT_EQ(ResultsDialog::finishTime(83.44), 83.4);
  EXPECT_EQ(ResultsDialog::finishTime(0.25), 0.3);
  EXPECT_EQ(ResultsDialog::finishTime(99.96), 100.0);
}

// Zero takes the same phrase as three. The two French phrases differ in spacing as well, and the
// comparison is exact, so the double space has to stay.
TEST(ResultsScore, HintTextsTakeTheirOwnPhraseForOneHint) {
  struct Case {
    const char* language;
    int hints;
    const char* text;
  };
  const Case cases[] = {{"en", 1, "Used 1 time"},     {"en", 0, "Used 0 times"}, {"en", 3, "Used 3 times"},
                        {"fr", 3, "Utilisée  3 fois"}, {"fr", 1, "Utilisée 1 fois"}, {"de", 3, "3 Mal benutzt"}};
  for (const Case& c : cases) EXPECT_EQ(ResultsDialog::hintText(texts(c.language), c.hints), c.text);
}

// Below a thousand a whole number loses its decimal, so 100.0 is written as 100, while 999.9 keeps
// its tenth. Above it the value is rounded to whole seconds, and 1234.5 goes up to 1235.
TEST(ResultsScore, TournamentTimeIsShortestDecimalAndWholeAboveAThousand) {
  const std::pair<double, const char*> cases[] = {
      {83.4, "83.4"}, {100.0, "100"}, {1234.5, "1235"}, {1000.0, "1000"}, {999.9, "999.9"}, {1000.4, "1000"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(ResultsDialog::tournamentTime(seconds), text) << seconds;
}

TEST(ResultsScore, OnlyAFinishWithoutHintsAndWithTheStopwatchShownScores) {
  struct Case {
    int hints;
    bool stopwatch, score;
  };
  const Case cases[] = {{0, true, true}, {1, true, false}, {0, false, false}, {2, false, false}};
  for (const Case& c : cases)
    EXPECT_EQ(ResultsDialog::showsScorePanel(c.hints, c.stopwatch), c.score) << c.hints << " " << c.stopwatch;
}

// The limit counts characters, not bytes, so twenty Cyrillic letters and spaces survive although
// they take more bytes. Control characters include 0x7f and U+0085, which is the two bytes C2 85.
// Spaces are kept, even in a name made of nothing else.
TEST(ResultsScore, NamesLoseControlCharactersAndStopAtTwentyCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"Anna", "Anna"},
      {"An\tna\n\r\x7f", "Anna"},
      {"   ", "   "},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
      {"Владимир Владимирович Путин", "Владимир Владимирови"},
      {"Tom & Jerry\xc2\x85", "Tom & Jerry"},
  };
  for (const auto& [typed, kept] : cases) EXPECT_EQ(ResultsDialog::cleanName(typed), kept) << typed;
}

// A puzzle played to its end in the headless game.
class ResultsScenario : public GameScenario {
 protected:
  // Plays every word after ten seconds of game time, then waits 1.6 seconds for the dialog to
  // appear.
  void finishPuzzle(bool stopwatchShown = true) {
    start();
    waitForPuzzle();
    startPlaying();
    host->advance(10000);
    const int words = static_cast<int>(dump()["words"].size());
    for (int k = 0; k < words; ++k) {
      // Set just before the last word, because finding that word ends the puzzle and the dialog
      // then depends on this setting.
      if (k == words - 1) Settings::timer = stopwatchShown;
      twoTapWord(k);
    }
    host->advance(1600);
  }
  void TearDown() override {
    // The setting is static and would otherwise stay off for the tests that follow.
    Settings::timer = true;
    GameScenario::TearDown();
  }
  // Sends the button's own event directly, without going through a pointer position on the stage.
  static void press(const std::shared_ptr<SubmitButton>& button) { button->dispatchEvent(TapButton::INTERACTION); }
};

TEST_F(ResultsScenario, AFinishedPuzzleShowsItsScoreAndPlayAgainStartsOneNextPuzzle) {
  // Stored before the game starts, so the dialog can offer it as the name.
  store("resultsName", "Kim");
  finishPuzzle();
  auto d = results();
  ASSERT_TRUE(d);
  EXPECT_EQ(Lexmoor::menuStatus, "resultsScreen");
  ASSERT_TRUE(d->scorePanelShown());
  // Applies the dialog's rounding to the stopwatch value, because the score is computed from
  // tenths and not from the raw time.
  const double t = ResultsDialog::finishTime(game().myTools()->timer()->time());
  EXPECT_EQ(d->currentScore(), ResultsDialog::score(15, t));
  auto points = EditorArt::text(*d->scorePanel(), "score_txt");
  EXPECT_EQ(points->text(), ResultsDialog::pointsText(texts("en"), d->currentScore()));
  EXPECT_EQ(d->nameField()->text(), "Kim");
  EXPECT_EQ(stored("mystasi32").size() > 0, true) << "the finish went to the statistics";

  press(d->playButton());
  host->advance(200);
  press(d->playButton());  // a second tap restarts the fade; one puzzle follows
  // By now 590 ms have passed since the first tap but only 390 ms since the second. The count is
  // still one, which shows that the second tap started the wait anew.
  host->advance(390);
  EXPECT_EQ(dump()["shownPuzzles"], 1);
  host->advance(2500);
  // Two taps must lead to one further puzzle, not two.
  EXPECT_EQ(dump()["shownPuzzles"], 2);
  EXPECT_FALSE(results());
  EXPECT_EQ(dump()["menuStatus"], "overblur");
}

TEST_F(ResultsScenario, TheNameFieldSwitchesSaveAndComesBackWhenLeftEmpty) {
  store("resultsName", "Kim");
  finishPuzzle();
  auto d = results();
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->saveButton()->isDeactivated()) << "off until the first check";
  // Save is switched by a repeating check and not at once, so each change of the field needs this
  // wait before the button is looked at.
  host->advance(260);
  EXPECT_FALSE(d->saveButton()->isDeactivated());

  auto field = d->nameField();
  // Taking the focus clears the field, and the old name returns only if nothing was typed by the
  // time the focus leaves.
  host->stage().setFocus(field);
  EXPECT_EQ(field->text(), "");
  host->advance(260);
  EXPECT_TRUE(d->saveButton()->isDeactivated()) << "an empty field switches Save off";
  host->stage().setFocus(d);
  EXPECT_EQ(field->text(), "Kim") << "left empty, the name comes back";

  host->stage().setFocus(field);
  rt::sendTextInput(host->stage(), "Lee\x01 the very long name indeed");
  host->stage().setFocus(d);
  // The field counts the control character among its twenty. Saving removes it, which is why the
  // stored name below has only nineteen characters.
  EXPECT_EQ(field->text().size(), ResultsDialog::kMaxNameLength);
  host->advance(260);
  press(d->saveButton());
  EXPECT_EQ(stored("resultsName"), "Lee the very long n") << "stored without the control character";
  host->advance(500);
  EXPECT_FALSE(results()) << "after Save the dialog has gone";
}

TEST_F(ResultsScenario, WithoutTheStopwatchTheFinishPanelShowsNoScore) {
  finishPuzzle(false);
  auto d = results();
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->scorePanelShown());
  ASSERT_TRUE(d->finishPanel()->visible());
  EXPECT_EQ(EditorArt::text(*d->finishPanel(), "time_txt")->text(), "Not measured");
  EXPECT_EQ(EditorArt::text(*d->finishPanel(), "hint_txt")->text(), "Used 0 times");
  // A score of -1 marks a finish that was not scored.
  EXPECT_EQ(d->currentScore(), -1);
}

}  // namespace
}  // namespace lexmoor::test
