/*
 * Checks the prompts that offer to share a success, from the rounding of a place up to the text
 * and the menu status. ScoreStory turns a place into a "top" number and its short form,
 * SocialLogin builds the link and graph path, and the prompts put the number into a translated
 * sentence. The screen tests open dialogs over a shown screen and follow them through the shared
 * Lexmoor::menuStatus.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "common/ui/buttons/SubmitButton.h"
#include "facebookScore/ChallengeDialog.h"
#include "facebookScore/SocialLogin.h"
#include "facebookStories/StoryPrompt.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/Settings.h"
#include "games/screens/ScreenFixture.h"

namespace lexmoor::test {
namespace {

// Up to 1000 the result is the next multiple of 10 above the place, beyond that the next multiple
// of 100: 1000 gives 1010, 1001 gives 1100. Numbers above 10000 are written in thousands, so 10100
// becomes "10.1k", while 10000 stays as it is.
TEST(StoryNumbers, TopPlaceAndItsText) {
  const std::pair<double, double> places[] = {{0, 10},     {9, 10},       {10, 20},     {999, 1000},
                                              {1000, 1010}, {1001, 1100}, {9999, 10000}, {10000, 10100}};
  for (auto [place, top] : places) EXPECT_EQ(ScoreStory::getPlace(place), top) << place;
  const std::pair<double, const char*> texts[] = {
      {10, "10"}, {1010, "1010"}, {10000, "10000"}, {10100, "10.1k"}, {11000, "11k"}, {1250000, "1250k"}};
  for (auto [n, text] : texts) EXPECT_EQ(ScoreStory::makeMoneyString(n), text) << n;
}

TEST(StoryNumbers, LinksAndGraphPaths) {
  EXPECT_EQ(SocialLogin::storyLink("10.1k", "score"),
            "http://scores.invalid/facebookstory?top=10.1k&app=123456789012345&namespace=quilloryvantormax&type=score");
  EXPECT_EQ(SocialLogin::storyPath("score", ""), "me/quilloryvantormax:reach");
  // First place takes the "win" action, third place "accomplish".
  EXPECT_EQ(SocialLogin::storyPath("tournament", "1"), "me/quilloryvantormax:win");
  EXPECT_EQ(SocialLogin::storyPath("tournament", "3"), "me/quilloryvantormax:accomplish");
}

class StoryPromptTest : public ScreenFixture {
 protected:
  // GoogleTest runs the constructor before SetUp, so the flag is already in place when the base
  // fixture sets up.
  StoryPromptTest() { constructController = false; }
  // On the stage, so that what opens over it is shown.
  void show() { stage->addChild(sp); }
};

TEST_F(StoryPromptTest, ShowsTheNumberInTheLanguageOfTheInterface) {
  struct Case {
    const char* language;
    double place;
    const char* text;
  } cases[] = {{"en", 10000, "You achieved a high score and made it into the global top 10.1k."},
               {"de", 0, "Du hast eine hohe Punktzahl erreicht und hast es somit in die globalen top 10 geschafft."},
               {"xx", 10, "You achieved a high score and made it into the global top 20."}};
  // Place 10000 is raised to 10100 and shown as "10.1k"; the unknown language "xx" gets the
  // English sentence.
  for (const auto& c : cases) {
    Settings::chosenLanguage = c.language;
    auto prompt = std::make_shared<ScoreStory>(*sp, c.place);
    EXPECT_EQ(prompt->message(), c.text) << c.language;
    prompt->dispose();
  }
  Settings::chosenLanguage = "ru";
  auto tournament = std::make_shared<TournamentStory>(*sp, 2);
  EXPECT_EQ(tournament->message(), "Ты занял/а 2-е место в еженедельном конкурсе.");
  // Place 4 lies past the third and is refused with an exception.
  EXPECT_THROW(TournamentStory(*sp, 4), std::invalid_argument);
}

TEST_F(StoryPromptTest, OpensAndClosesOverTheMenuStatus) {
  show();
  Lexmoor::menuStatus = "highScore";
  sp->showFacebookTournamentStory(1);
  advance(600);
  EXPECT_EQ(Lexmoor::menuStatus, "scoreTournament");
  // The first story is not closed by the test; the status follows the one opened last.
  sp->showFacebookScoreStory(42);
  advance(600);
  EXPECT_EQ(Lexmoor::menuStatus, "scoreStory");
}

TEST_F(StoryPromptTest, TheChallengeConfirmationRestoresTheHighScoreStatus) {
  show();
  ChallengeDialog::controller = sp.get();
  Lexmoor::menuStatus = "highScore";
  ChallengeDialog::showChallenge("Mara Quint", "100002");
  advance(400);
  // An ASSERT, because the pointer is dereferenced below.
  ASSERT_TRUE(ChallengeDialog::challengeScreen);
  EXPECT_EQ(Lexmoor::menuStatus, "challengeScreen");
  EXPECT_EQ(ChallengeDialog::challengeScreen->message(), "You challenged / Mara Quint");
  ChallengeDialog::challengeScreen->close();
  advance(400);
  EXPECT_FALSE(ChallengeDialog::challengeScreen);
  EXPECT_EQ(Lexmoor::menuStatus, "highScore");
  // The static pointer refers to an object of this fixture, so it is cleared before the fixture
  // goes.
  ChallengeDialog::controller = nullptr;
}

}  // namespace
}  // namespace lexmoor::test
