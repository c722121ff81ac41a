/*
 * Drives the tournament panel against doubles: a scripted social network supplies the profile and
 * friends, and a score-server double answers the time, write and read requests. The fixture
 * registers the answers, and make() builds a panel whose messages and load event the tests watch.
 * Answers are awaited with pumpUntil; a check made before it looks at what a call did at once. The
 * profile, the friends and timeLeft are static members of FacebookScreen, so tests can set and
 * read them without going through the panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "doubles/NetworkFixture.h"
#include "facebookScore/SocialFixture.h"
#include "doubles/NetworkPump.h"
#include "doubles/ScoreServerDouble.h"
#include "doubles/ScriptedSocialNetwork.h"
#include "facebookScore/FacebookScreen.h"
#include "facebookScore/FacebookScrollScreen.h"
#include "facebookScore/NewHighScore.h"
#include "games/lexmoor/Settings.h"
#include "runtime/device/NativeApplication.h"
#include "runtime/display/Stage.h"
#include "runtime/store/SharedObject.h"
#include "runtime/time/Scheduler.h"

namespace lexmoor::test {
namespace {

// A day is 1440 minutes and the rest stays in minutes, not hours: 4410 is 3 * 1440 + 90, which
// gives "3 days 90 min". Exactly one day takes the singular, negative values give "-", and the
// unknown code "xx" falls back to English.
TEST(TournamentCountdown, TextOfTheMinutesLeft) {
  struct Case {
    int minutes;
    const char* language;
    const char* text;
  } cases[] = {
      {2880, "en", "2 days 0 min"}, {90, "en", "0 days 90 min"},   {1440, "en", "1 day 0 min"},
      {4410, "en", "3 days 90 min"}, {0, "en", "0 days 0 min"},    {-1, "en", "-"},
      {-2, "en", "-"},               {1440, "de", "1 Tag 0 Min"},  {2881, "ru", "2 дни 1 мин"},
      {60, "xx", "0 days 60 min"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FacebookScreen::countdownText(c.minutes, c.language), c.text) << c.minutes << " " << c.language;
}


// A current-week panel with the scripted social network (two friends and a profile that
// carries more than the game keeps) against the score-server double.
class TournamentPanelTest : public SocialFixture {
 protected:
  void SetUp() override {
    SocialFixture::SetUp();
    // The server gives milliseconds: 172800000 / 60000 is 2880 minutes, or two days.
    server->answer("readtournamenttime?", "remaining=172800000");
    server->answer("writetournamentscore", "done=1");
    // Scores come as id=points-seconds, so 222 leads with 9000 points against 5000 for the player,
    // 111.
    server->answer("readtournamentscores", "111=5000-83.4&222=9000-60&lastweek=false&addy=W1");
    network->graphAnswers["me/friends"] = {{"data", {{{"id", "222"}, {"name", "Cid"}}, {{"id", "333"}, {"name", "Dee"}}}}};
    network->graphAnswers["me"] = {{"id", "111"}, {"name", "Ann"}, {"email", "ann@example.org"}, {"gender", "f"}};
  }
  void TearDown() override {
    // Members are destroyed in reverse order, owner before panel, and the panel was given the
    // address of owner. Dropping it here releases it while owner still exists.
    panel.reset();
    SocialFixture::TearDown();
  }
  FacebookScreen& make() {
    panel = std::make_shared<FacebookScreen>(false);
    panel->init(640, 600, &owner);
    // Counting the event, not just noting it, lets a test tell one completed load from a repeated
    // one.
    panel->addEventListener(FacebookScreen::ALL_SCROLLS_LOADED, [this](rt::Event&) { ++allLoaded; });
    return *panel;
  }
  std::size_t reads() const { return server->requestsTo("readtournamentscores").size(); }

  std::shared_ptr<FacebookScreen> panel;
  RecordingOwner owner;
  int allLoaded = 0;
};

TEST_F(TournamentPanelTest, LoadsFriendsProfileWaitingScoreThenTheLists) {
  auto& p = make();
  p.addScore(1, 1250, "83.4");  // no profile yet: it waits
  p.loadAllData();
  ASSERT_TRUE(pumpUntil([&] { return allLoaded == 1; }));

  EXPECT_EQ(FacebookScreen::me, nlohmann::json::array({"111", "Ann"}));
  EXPECT_EQ(rt::SharedObject::getLocal("myProfile")->data["state"], nlohmann::json::array({"111", "Ann"}))
      << "neither the e-mail address nor the gender is kept";
  EXPECT_EQ(FacebookScreen::friends.size(), 2u);
  EXPECT_EQ(FacebookScreen::timeLeft, 2880);
  EXPECT_EQ(p.countdownLabel(), "2 days 0 min");

  // The waiting score went before any list was read, and left the store once answered.
  auto all = server->requests();
  std::vector<std::string> paths;
  for (const auto& r : all) paths.push_back(r.path);
  auto write = std::find(paths.begin(), paths.end(), "writetournamentscore");
  auto read = std::find(paths.begin(), paths.end(), "readtournamentscores");
  ASSERT_NE(write, paths.end());
  // If no read had been sent, read would be end() and this would still pass; the count of three
  // reads below rules that out.
  EXPECT_LT(write - paths.begin(), read - paths.begin());
  // The ids are joined by U+02FD, the bytes CB BD in UTF-8. The literal is split because a hex
  // escape takes in every hex digit that follows it and would swallow the digits of 333.
  EXPECT_EQ(server->requestsTo("writetournamentscore")[0].param("facebookFriends"), "222\xCB\xBD" "333");
  EXPECT_FALSE(p.list(1).pending());
  EXPECT_EQ(reads(), 3u);
  EXPECT_EQ(p.list(0).list().front().name, "Cid");
  EXPECT_EQ(owner.messages.back(), "-") << "loading the lists removes the message";
}

TEST_F(TournamentPanelTest, AKnownPlayerWithoutFriendsYetKeepsTheScoreUntilTheyCome) {
  // The profile is stored and loaded before the panel exists, so what the score still lacks is the
  // friends.
  FacebookScreen::storeProfile("111", "Ann");
  FacebookScreen::loadProfile();
  auto& p = make();
  p.addScore(2, 900, "41");
  EXPECT_TRUE(server->requestsTo("writetournamentscore").empty());
  p.loadAllData();
  ASSERT_TRUE(pumpUntil([&] { return allLoaded == 1; }));
  ASSERT_EQ(server->requestsTo("writetournamentscore").size(), 1u);
  EXPECT_EQ(server->requestsTo("writetournamentscore")[0].param("score"), "900");
  EXPECT_FALSE(p.list(2).pending());
}

TEST_F(TournamentPanelTest, AFailedFriendsAnswerShowsTheConnectionMessage) {
  network->graphAnswers.erase("me/friends");
  auto& p = make();
  p.loadAllData();
  // The empty check comes first because back() on an empty vector is undefined. "-" records a
  // removed message, so it does not end the wait.
  ASSERT_TRUE(pumpUntil([&] { return !owner.messages.empty() && owner.messages.back() != "-"; }));
  EXPECT_EQ(owner.messages.back(), "No connection to Facebook");
  EXPECT_FALSE(p.list(0).loaded());
  EXPECT_EQ(reads(), 0u);
}

TEST_F(TournamentPanelTest, AnOlderStoredProfileLosesItsEmailAndGender) {
  auto stored = rt::SharedObject::getLocal("myProfile");
  // The state holds four entries; building the panel is enough to cut it to id and name.
  stored->setState({"111", "Ann", "f", "ann@example.org"});
  make();
  EXPECT_EQ(FacebookScreen::me, nlohmann::json::array({"111", "Ann"}));
  // Closing the store and getting the object again checks what was stored, not just the static
  // copy in me.
  rt::SharedObject::closeStore();
  EXPECT_EQ(rt::SharedObject::getLocal("myProfile")->data["state"], nlohmann::json::array({"111", "Ann"}));
}

TEST_F(TournamentPanelTest, WithoutASocialNetworkNothingIsAsked) {
  rt::SocialNetwork::install(nullptr);
  auto& p = make();
  p.addScore(0, 500, "30");
  p.loadAllData();
  // The question for the time needs no social network, so its answer still arrives. Waiting for it
  // gives an unwanted score request the chance to show up before the counts are checked.
  ASSERT_TRUE(pumpUntil([&] { return FacebookScreen::timeLeft >= 0; }));
  EXPECT_TRUE(server->requestsTo("writetournamentscore").empty());
  EXPECT_EQ(reads(), 0u);
  EXPECT_TRUE(network->calls.empty());
}

TEST_F(TournamentPanelTest, ShowingMovesToTheNextLoadedList) {
  auto& p = make();
  EXPECT_FALSE(p.showScoresNew());
  EXPECT_EQ(NewHighScore::indi, 0);
  // loadAllData is not called here, so the player and the friends are set by hand; an empty
  // friends array is enough for the list to load.
  FacebookScreen::me = nlohmann::json::array({"111", "Ann"});
  FacebookScreen::friends = nlohmann::json::array();
  p.list(2).loadScores(false);
  ASSERT_TRUE(pumpUntil([&] { return p.list(2).loaded(); }));
  // Only list 2 is loaded, so the search passes over lists 0 and 1 and puts list 2 on the panel.
  EXPECT_TRUE(p.showScoresNew());
  EXPECT_EQ(NewHighScore::indi, 2);
  EXPECT_EQ(p.list(2).parent(), &p);
  // Resetting takes the shown list off the panel and sets timeLeft to -2, the value that also
  // stands while a new answer is awaited.
  p.reset();
  EXPECT_EQ(p.list(2).parent(), nullptr);
  EXPECT_EQ(FacebookScreen::timeLeft, -2);
}

// The steps run 1, 0, -1. From -1 the next step sends a time request instead of counting further,
// and the answer brings back 2880.
TEST_F(TournamentPanelTest, TheCountdownFallsToMinusOneThenAsksAgain) {
  auto& p = make();
  FacebookScreen::timeLeft = 1;
  p.countdownStep();
  EXPECT_EQ(FacebookScreen::timeLeft, 0);
  p.countdownStep();
  EXPECT_EQ(FacebookScreen::timeLeft, -1);
  EXPECT_EQ(p.countdownLabel(), "-");
  // The panel may have asked for the time before this point, so the later count is compared with
  // this one and not with zero.
  auto before = server->requestsTo("readtournamenttime?").size();
  p.countdownStep();
  ASSERT_TRUE(pumpUntil([&] { return FacebookScreen::timeLeft == 2880; }));
  EXPECT_EQ(server->requestsTo("readtournamenttime?").size(), before + 1);
  EXPECT_EQ(FacebookScreen(true).countdownLabel(), " ");
}

TEST_F(TournamentPanelTest, ShownItAsksAgainWhenTheApplicationComesBack) {
  auto stage = std::make_shared<rt::Stage>(640, 1136);
  auto& p = make();
  stage->addChild(panel);
  ASSERT_TRUE(pumpUntil([&] { return FacebookScreen::timeLeft == 2880; }));
  // 60000 milliseconds make 1 minute, which cannot be confused with the earlier 2880.
  server->answer("readtournamenttime?", "remaining=60000");
  rt::NativeApplication::instance().deactivate();
  rt::NativeApplication::instance().activate();
  EXPECT_EQ(FacebookScreen::timeLeft, -2);
  ASSERT_TRUE(pumpUntil([&] { return FacebookScreen::timeLeft == 1; }));
  stage->removeChild(panel);
  const auto asked = server->requestsTo("readtournamenttime?").size();
  rt::NativeApplication::instance().deactivate();
  rt::NativeApplication::instance().activate();
  // A listening panel would set timeLeft to -2 at once, as above, so no pumping is needed to see
  // that this one stayed quiet.
  EXPECT_EQ(FacebookScreen::timeLeft, 1) << "off the display it does not listen";
  EXPECT_EQ(server->requestsTo("readtournamenttime?").size(), asked);
  (void)p;
}

}  // namespace
}  // namespace lexmoor::test
