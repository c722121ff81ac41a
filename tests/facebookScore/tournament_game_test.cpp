/*
 * Plays the complete game with a scripted social network and a real score server to check the
 * weekly tournament from the player's side: a finished score reaching the friends' list, the
 * prompt for last week's place and the daily limit on challenges. A test first seeds the friends'
 * scores on the server, then starts the game, enters the social mode and logs in with a tap. Game
 * frames run on a simulated clock while the server answers in real time, so the tests wait for a
 * condition with playUntil before they look at a result.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

#include "common/ui/buttons/AltButton.h"
#include "common/ui/buttons/NewButton.h"
#include "common/ui/buttons/TapButton.h"
#include "common/ui/buttons/TimeOverPlayAgain.h"
#include "doubles/ScriptedSocialNetwork.h"
#include "doubles/TournamentScores.h"
#include "facebookScore/SocialFixture.h"
#include "facebookScore/ChallengeDialog.h"
#include "facebookScore/FacebookElement.h"
#include "facebookScore/FacebookScreen.h"
#include "facebookScore/FacebookScrollScreen.h"
#include "facebookScore/NewHighScore.h"
#include "facebookStories/StoryPrompt.h"
#include "games/lexmoor/Settings.h"
#include "games/scenarios/GameScenario.h"
#include "runtime/config/Config.h"
#include "runtime/net/HttpClient.h"
#include "runtime/text/NumberText.h"
#include "runtime/time/Scheduler.h"
#include "server/ScoreServer.h"

namespace lexmoor::test {
namespace {

// The same ids and names go into the social network's answers and into the seeded scores, so that
// both sides agree on who is who.
const TournamentPlayer kAnn{"111", "Ann"}, kCid{"222", "Cid"}, kDee{"333", "Dee"};
// One week is 604800000 ms. Moving the server's clock back by this much puts a write into last
// week's tournament.
constexpr std::int64_t kWeekMs = 7LL * 24 * 3600 * 1000;

// The whole game with a logged-out player on the scripted social network and the real score
// server in-process on loopback. The friends' scores are on the server before the game starts.
class TournamentGame : public GameScenario {
 protected:
  // The game is not started here, because the tests put scores on the server first.
  void SetUp() override {
    GameScenario::SetUp();
    rt::Config::instance().resetToBuiltIns();
    resetSocialStatics();
    network = std::make_shared<ScriptedSocialNetwork>();
    network->grantOnLogin = {"public_profile", "user_friends"};
    network->graphAnswers["me/friends"] = {{"data", {{{"id", kCid.id}, {"name", kCid.name}}, {{"id", kDee.id}, {"name", kDee.name}}}}};
    network->graphAnswers["me"] = {{"id", kAnn.id}, {"name", kAnn.name}};
    rt::SocialNetwork::install(network);
    server::ScoreServer::Options options;
    options.databasePath = (std::filesystem::path(storeFolder()) / "scores.sqlite").string();
    // The server asks this function for the time, so a changed offset moves it to another week
    // without a restart.
    options.clock = [this] { return server::ScoreServer::systemWallMs() + serverOffsetMs.load(); };
    server = std::make_unique<server::ScoreServer>(options, server::Secrets::fromSettings());
    std::string error;
    ASSERT_TRUE(server->start(error)) << error;
    rt::Config::instance().set("phpPath", server->baseAddress());
  }
  // The game goes first, then the server and the network it talks to. The challenge screen and the
  // lists are static and would otherwise reach into the next test.
  void TearDown() override {
    GameScenario::TearDown();
    server.reset();
    rt::SocialNetwork::install(nullptr);
    FacebookScrollScreen::forgetShared();
    ChallengeDialog::challengeScreen.reset();
    resetSocialStatics();
    rt::Config::instance().resetToBuiltIns();
  }

  // Writes one score through the server with the player as the only friend. The offset has to stay
  // in place until the write has returned, since the server dates the score by its own clock.
  void seed(int difficulty, bool lastWeek, const TournamentPlayer& who, double score) {
    serverOffsetMs = lastWeek ? -kWeekMs : 0;
    ASSERT_TRUE(writeTournamentScore(who, {kAnn}, difficulty, score, "61.5"));
    serverOffsetMs = 0;
  }
  void startGame() {
    start();
    waitForPuzzle();
  }
  void restart() {
    GameScenario::restart();
    waitForPuzzle();
  }
  // Frames of the game, waiting on the network in between, until done() holds.
  bool playUntil(const std::function<bool()>& done) {
    // The limit of ten seconds is real time, because the server's answers do not follow the game's
    // clock. When it runs out the result is false and the calling test fails.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      // Pausing for the network before each frame gives an answer time to arrive; otherwise game
      // time would run far ahead of the server.
      rt::HttpClient::instance().waitForActivity(2);
      host->advance(rt::Scheduler::kFrameMs);
    }
    return true;
  }
  NewHighScore& dialog() const { return *game().highScore(); }
  static void press(const std::shared_ptr<TapButton>& button) { button->dispatchEvent(TapButton::INTERACTION); }
  // Ends with the mode open and leaves the login to the caller, as entering must not start one.
  void enterSocialMode() {
    game().showHighScore();
    host->advance(600);
    press(dialog().socialButton);
    host->advance(100);
  }
  // The prefix may be a single word: "graph" takes in reads and posts alike.
  long calls(const std::string& prefix) const {
    return std::count_if(network->calls.begin(), network->calls.end(),
                         [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  }
  bool thisWeekShown() const {
    auto& d = dialog();
    return d.facebookScr->parent() == &d && d.facebookScr->visible() && d.facebookLog->parent() == nullptr;
  }
  // An empty text means that the player has no row in that list. A listed player without a score
  // shows "0" instead.
  std::string scoreOf(int difficulty, const TournamentPlayer& who, bool lastWeek = false) const {
    const auto& list = (lastWeek ? dialog().facebookScrOld : dialog().facebookScr)->list(difficulty).list();
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.facebook == who.id; });
    return it == list.end() ? "" : it->score;
  }
  // Only direct children of the game are searched, and null means that no prompt is open.
  std::shared_ptr<TournamentStory> tournamentPrompt() const {
    for (int i = 0; i < game().numChildren(); ++i)
      if (auto p = std::dynamic_pointer_cast<TournamentStory>(game().getChildAt(i))) return p;
    return nullptr;
  }
  // The rows are shared between lists, so one may carry the name while off the stage or hidden;
  // such a row could not be tapped.
  std::shared_ptr<FacebookElement> shownRow(const std::string& name) const {
    for (const auto& row : FacebookScrollScreen::rows())
      if (row->stage() && row->visible() && row->nameText() == name) return row;
    return nullptr;
  }
  // The static pointer alone proves nothing, as the screen object can remain after it has left the
  // stage.
  bool challengeShown() const {
    return ChallengeDialog::challengeScreen && ChallengeDialog::challengeScreen->stage();
  }

  std::shared_ptr<ScriptedSocialNetwork> network;
  std::unique_ptr<server::ScoreServer> server;
  // Read by the server's clock function, possibly on another thread, hence atomic. TearDown
  // releases the server before this member goes.
  std::atomic<std::int64_t> serverOffsetMs{0};
};

TEST_F(TournamentGame, AFinishedPuzzleWaitsForTheLoginAndJoinsTheFriendsInThisWeeksList) {
  // The friend gets a score at each difficulty, 30000, 31000 and so on, because the game's setting
  // decides which list the finished puzzle joins.
  for (int d = 0; d < NewHighScore::difficulties; ++d) seed(d, false, kCid, 30000 + 1000 * d);
  startGame();
  startPlaying();
  host->advance(10000);
  const int words = static_cast<int>(dump()["words"].size());
  for (int k = 0; k < words; ++k) twoTapWord(k);
  host->advance(1600);
  ASSERT_EQ(Lexmoor::menuStatus, "resultsScreen");
  // The setting is text: atoi turns a non-number into 0 and the clamp keeps the result a valid
  // list index. Difficulty 0 gives the store key "facebookwaiting-0".
  const int difficulty = std::clamp(std::atoi(Settings::difficulty.c_str()), 0, NewHighScore::difficulties - 1);
  const std::string waiting = "facebookwaiting-" + std::to_string(difficulty);
  const auto pending = stored(waiting);
  ASSERT_TRUE(pending.is_array() && pending.size() == 2) << "the results dialog handed the score over";
  EXPECT_EQ(calls("graph"), 0) << "nobody is logged in: nothing asks the social network";

  enterSocialMode();
  EXPECT_EQ(calls("login"), 0) << "entering the social mode starts no login";
  press(dialog().facebookLog);
  ASSERT_TRUE(playUntil([&] { return thisWeekShown() && !scoreOf(difficulty, kAnn).empty(); }))
      << "after the grant the waiting score is written and the lists load without another tap";
  EXPECT_EQ(calls("login"), 1);
  // The store holds the score as a number and the list as text, so it is formatted before the
  // comparison.
  EXPECT_EQ(scoreOf(difficulty, kAnn), rt::shortestDecimal(pending[0].get<double>()));
  EXPECT_EQ(scoreOf(difficulty, kCid), std::to_string(30000 + 1000 * difficulty));
  EXPECT_TRUE(stored(waiting).is_null()) << "the answered write takes the waiting score out of the store";
}

TEST_F(TournamentGame, LastWeeksFirstPlaceOpensTheTournamentPromptOncePerTournament) {
  // The player leads 45000 to 41000 at each difficulty. The rival is needed, since a first place
  // without one is not reported.
  for (int d = 0; d < NewHighScore::difficulties; ++d) {
    seed(d, true, kAnn, 45000);
    seed(d, true, kCid, 41000);
  }
  startGame();
  enterSocialMode();
  press(dialog().facebookLog);
  ASSERT_TRUE(playUntil([&] { return tournamentPrompt() != nullptr; })) << "the first login of the run shows last week";
  EXPECT_EQ(tournamentPrompt()->myTop(), 1);
  EXPECT_EQ(scoreOf(0, kAnn, true), "45000");
  tournamentPrompt()->close();
  host->advance(1000);
  ASSERT_FALSE(tournamentPrompt());

  // The same tournament again, in this run and after a restart: no second prompt.
  press(dialog().cancelButton);
  press(dialog().socialButton);
  ASSERT_TRUE(playUntil([&] { return thisWeekShown(); }));
  host->advance(2000);
  EXPECT_FALSE(tournamentPrompt()) << "entering the social mode again";

  // Together with the restart this imitates a new run of the program: the statics are forgotten
  // and the player is logged out, so only the store can still know that the prompt was shown.
  FacebookScrollScreen::forgetShared();
  resetSocialStatics();
  network->loggedIn = false;
  restart();
  enterSocialMode();
  press(dialog().facebookLog);
  // Waits until a list of last week has loaded. Without that, a missing prompt could simply mean
  // that the answer had not arrived yet.
  ASSERT_TRUE(playUntil([&] { return thisWeekShown() && dialog().facebookScrOld->list(0).loaded(); }));
  host->advance(2000);
  EXPECT_FALSE(tournamentPrompt()) << "the next run's first login";
}

TEST_F(TournamentGame, ATapOnAFriendsRowChallengesThemOncePerDay) {
  seed(0, false, kCid, 30000);
  seed(0, false, kDee, 20000);
  startGame();
  // The friends have scores at difficulty 0 only, so the static is set to match instead of keeping
  // what an earlier test left in it.
  NewHighScore::indi = 0;
  enterSocialMode();
  press(dialog().facebookLog);
  ASSERT_TRUE(playUntil([&] { return thisWeekShown() && shownRow("Cid"); }));
  host->advance(500);

  // Taps the row's place on the screen, so layout and hit testing are included. The row is looked
  // up again for each tap, and a failed ASSERT leaves only this lambda.
  const auto tapRow = [&](const std::string& name) {
    auto row = shownRow(name);
    ASSERT_TRUE(row) << name;
    tapCentreOf(*row);
    host->advance(800);
  };
  const auto closeChallenge = [&] {
    ASSERT_TRUE(ChallengeDialog::challengeScreen);
    tapCentreOf(*ChallengeDialog::challengeScreen->button());
    host->advance(1000);
  };
  tapRow("Cid");
  ASSERT_TRUE(challengeShown()) << "the first tap on a friend's row";
  closeChallenge();
  ASSERT_FALSE(challengeShown());
  tapRow("Cid");
  EXPECT_FALSE(challengeShown()) << "the same friend again on the same day";
  tapRow("Dee");
  EXPECT_TRUE(challengeShown()) << "another friend";
  closeChallenge();
  tapRow("Ann");
  EXPECT_FALSE(challengeShown()) << "the player's own row";

  // Adds 86400000 ms to the game's wall clock without running the frames of that day. The server's
  // clock is not touched.
  host->clock()->setWallMs(host->clock()->wallMs() + 24LL * 3600 * 1000);
  tapRow("Cid");
  EXPECT_TRUE(challengeShown()) << "the next day";
}

}  // namespace
}  // namespace lexmoor::test
