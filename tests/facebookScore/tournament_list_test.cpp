/*
 * Tests a single tournament list against a scripted score server: the text of its requests, how
 * long a waiting score is kept, how an answer becomes sorted rows and when last week's place is
 * reported to the owner. The player and the friends are static data that the fixture fills in, and
 * a test sets one of them to null to hold a score back. Requests finish asynchronously, so the
 * helpers pump the network until the list's own events have been counted.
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
#include "runtime/config/Config.h"
#include "runtime/store/SharedObject.h"

namespace lexmoor::test {
namespace {

using Entry = FacebookScrollScreen::Entry;

// Builds an array of [id, name] arrays. The explicit array calls are needed because the JSON
// library reads a braced list of pairs that start with a string as an object.
nlohmann::json friendList(std::vector<std::pair<std::string, std::string>> pairs) {
  nlohmann::json list = nlohmann::json::array();
  for (auto& [id, name] : pairs) list.push_back(nlohmann::json::array({id, name}));
  return list;
}


// A list against the score-server double, with the scripted social network installed and the
// player and two friends known.
class TournamentListTest : public SocialFixture {
 protected:
  void SetUp() override {
    SocialFixture::SetUp();
    // The name contains a space, an ampersand and an equals sign, so an unescaped write would
    // break its parameters apart.
    FacebookScreen::me = {"111", "Ann & B=o"};
    FacebookScreen::friends = friendList({{"222", "Cid"}, {"333", "Dee"}});
  }
  void TearDown() override {
    // The list holds a pointer to the owner and talks to the server, so it is released while both
    // still exist.
    list.reset();
    SocialFixture::TearDown();
  }
  // A second call replaces the list and ends the life of the earlier reference. The event counters
  // run on across lists.
  FacebookScrollScreen& make(int difficulty = 1) {
    list = std::make_shared<FacebookScrollScreen>(&owner, 640, 600, difficulty);
    list->addEventListener(FacebookScrollScreen::SCORE_DONE, [this](rt::Event&) { ++scoreDone; });
    list->addEventListener(FacebookScrollScreen::LOADED, [this](rt::Event&) { ++loadedEvents; });
    return *list;
  }
  // n is the total since the test began, not a number of further writes: the second write is
  // awaited with 2. A write answered with an error counts as well.
  void waitForWrites(int n) {
    ASSERT_TRUE(pumpUntil([&] { return scoreDone >= n; }));
  }
  void read(const std::string& answer, bool lastWeek = false) {
    server->answer("readtournamentscores", answer);
    // Taken before the request starts, so that only the event of this read ends the wait.
    int before = loadedEvents;
    list->loadScores(lastWeek);
    ASSERT_TRUE(pumpUntil([&] { return loadedEvents > before; }));
  }
  static std::vector<std::string> order(const std::vector<Entry>& entries) {
    std::vector<std::string> ids;
    for (const auto& e : entries) ids.push_back(e.facebook);
    return ids;
  }

  std::shared_ptr<FacebookScrollScreen> list;
  RecordingOwner owner;
  int scoreDone = 0;
  int loadedEvents = 0;
};

TEST_F(TournamentListTest, TheWriteEscapesEveryOutsideValue) {
  FacebookScreen::friends = friendList({{"222", "Cid"}, {"3&score=9", "Eve"}});
  // The friend ids are joined by the two bytes CB BD. The literal is split after them because the
  // digit 3 would otherwise be read as part of the hex escape. The id "3&score=9" must come out as
  // 3%26score%3D9, or it would add a second score parameter.
  EXPECT_EQ(FacebookScrollScreen::writeText(1, 1250, "83.4"),
            "&facebookFriends=222\xCB\xBD"
            "3%26score%3D9&timePlayed=83.4&id=lexmoorVantorMax&difficulty=1&score=1250&facebook=111"
            "&myName=Ann%20%26%20B%3Do&language=none");
  make().addScore(1250, "83.4");
  waitForWrites(1);
  auto writes = server->requestsTo("writetournamentscore");
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].param("myName"), "Ann & B=o");
  EXPECT_EQ(writes[0].param("score"), "1250");
  // Eight parameters arrive, so the awkward friend id and name have added none.
  EXPECT_EQ(writes[0].params.size(), 8u);
}

TEST_F(TournamentListTest, TheReadNamesThePlayerThenEachFriend) {
  // The ids are joined by hyphens, the player's first.
  EXPECT_EQ(FacebookScrollScreen::readText(2, true),
            "&id=lexmoorVantorMax&language=none&difficulty=2&lastWeek=true&facebook=111-222-333");
}

TEST_F(TournamentListTest, APendingScoreLivesUntilItsWriteIsAnswered) {
  // Without a known player addScore only stores the score, which lets the test look at it before
  // something is sent.
  FacebookScreen::me = nullptr;
  auto& l = make();
  l.addScore(500, "60.5");
  l.addScore(700, "70.1");
  ASSERT_TRUE(l.pending());
  EXPECT_EQ(l.pending()->score, 700) << "a newer score replaces the older one";
  EXPECT_TRUE(server->requests().empty());

  // An error keeps it.
  FacebookScreen::me = {"111", "Ann"};
  server->fault("writetournamentscore", ScoreServerDouble::Fault::Status500);
  // The result is true when a write was started. The error answer still raises the done event, but
  // the score has to stay for another attempt.
  ASSERT_TRUE(l.submitPending());
  waitForWrites(1);
  EXPECT_TRUE(l.pending());

  // While the write waits for its answer the score stays; the answer removes it, also from
  // the store that a restart reads.
  server->fault("writetournamentscore", ScoreServerDouble::Fault::None);
  server->answer("writetournamentscore", "done=1");
  // The request reaches the server while its answer is held back, which makes the state in between
  // observable.
  server->holdAnswers();
  ASSERT_TRUE(l.submitPending());
  // Two requests by now: the one that failed and this one.
  ASSERT_TRUE(pumpUntil([&] { return server->requestsTo("writetournamentscore").size() == 2; }));
  EXPECT_TRUE(l.pending());
  server->releaseAnswers();
  waitForWrites(2);
  EXPECT_FALSE(l.pending());
  // Closing the store makes the next list read what was really saved. It has the same default
  // difficulty and therefore looks at the same waiting score.
  rt::SharedObject::closeStore();
  EXPECT_FALSE(make().pending());
}

TEST_F(TournamentListTest, AScoreWaitsWhileTheFriendsAreUnknown) {
  FacebookScreen::friends = nullptr;
  auto& l = make();
  l.addScore(500, "60.5");
  EXPECT_TRUE(l.pending());
  // Now the friends are known again but the network is gone, which must hold the score back just
  // as well.
  rt::SocialNetwork::install(nullptr);
  FacebookScreen::friends = friendList({{"222", "Cid"}});
  l.addScore(600, "61");
  EXPECT_EQ(l.pending()->score, 600) << "without a social network nothing is sent";
  EXPECT_TRUE(server->requests().empty());
}

TEST_F(TournamentListTest, AnAnswerForAnOlderWriteLeavesANewerWaitingScore) {
  auto& l = make();
  // Unknown friends keep the 500 in the store until submitPending sends it.
  FacebookScreen::friends = nullptr;
  l.addScore(500, "60.5");
  FacebookScreen::friends = friendList({{"222", "Cid"}});
  server->answer("writetournamentscore", "done=1");
  server->holdAnswers();
  ASSERT_TRUE(l.submitPending());
  ASSERT_TRUE(pumpUntil([&] { return server->requestsTo("writetournamentscore").size() == 1; }));
  // The same means holds the 900 back while the write of the 500 is still open. The late answer
  // belongs to the 500 and must not remove the newer score.
  FacebookScreen::friends = nullptr;
  l.addScore(900, "50");
  server->releaseAnswers();
  waitForWrites(1);
  ASSERT_TRUE(l.pending());
  EXPECT_EQ(l.pending()->score, 900);
}

TEST_F(TournamentListTest, TheAnswerBecomesSortedEntriesOfEveryone) {
  make();
  // A player's part reads id=score-time, so "111=5000-83.4" is 5000 points in 83.4 seconds. Friend
  // 222 is missing from the answer but still gets a row, with "0" and "-", and the order is 7000,
  // 5000, 0.
  read("111=5000-83.4&333=7000-1000.5&lastweek=false&addy=2026-W01");
  const auto& entries = list->list();
  ASSERT_EQ(order(entries), (std::vector<std::string>{"333", "111", "222"}));
  EXPECT_EQ(entries[0].name, "Dee");
  EXPECT_EQ(entries[0].time, "1001s");
  EXPECT_EQ(entries[1].time, "83.4s");
  EXPECT_EQ(entries[2].score, "0");
  EXPECT_EQ(entries[2].time, "-");
  EXPECT_TRUE(list->loaded());
  EXPECT_TRUE(owner.places.empty());
}

TEST_F(TournamentListTest, AFailedReadShowsTheConnectionMessage) {
  make();
  server->fault("readtournamentscores", ScoreServerDouble::Fault::Status500);
  list->loadScores(false);
  // Waits for the owner's message and not for the loaded event, since the list must not count as
  // loaded after an error.
  ASSERT_TRUE(pumpUntil([&] { return !owner.messages.empty(); }));
  EXPECT_EQ(owner.messages.back(), "No connection to Facebook");
  EXPECT_FALSE(list->loaded());
}

TEST(TournamentSort, EqualScoresFollowTheSelectionOrder) {
  // Selection puts C, the highest, first by swapping it with A, which leaves C, B, A. The equal B
  // and A then stay as they are. A stable sort would give C, A, B.
  std::vector<Entry> entries{{"5", "A", "", ""}, {"5", "B", "", ""}, {"7", "C", "", ""}};
  FacebookScrollScreen::sortEntries(entries);
  std::string got;
  for (const auto& e : entries) got += e.facebook;
  EXPECT_EQ(got, "CBA");
}

// A time keeps its decimals at 999.5 but is rounded to whole seconds at 1000.5, giving "1001s".
// Text that is not a number, or no text, shows as "-".
TEST(TournamentTime, SecondsAsShown) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"83.4", "83.4s"}, {"999.5", "999.5s"}, {"1000.5", "1001s"}, {"60", "60s"}, {"x", "-"}, {"", "-"}};
  for (const auto& c : cases) EXPECT_EQ(FacebookScrollScreen::timeText(c.in), c.out) << c.in;
}

// The last-week place for the share prompt, one finished tournament at a time.
struct LastWeekCase {
  const char* name;
  const char* stored;  // "lastTournaments1" before, or null
  const char* answer;
  int reported;  // 0: nothing
  const char* storedAfter;
};

// Takes over the list fixture and adds the table row as its parameter.
class LastWeekPlace : public TournamentListTest, public ::testing::WithParamInterface<LastWeekCase> {};

TEST_P(LastWeekPlace, IsReportedOncePerTournament) {
  const auto& c = GetParam();
  if (c.stored) {
    // Has to be stored before the list reads its answer. The 1 in the key is the default
    // difficulty of make().
    auto so = rt::SharedObject::getLocal("lastTournaments1");
    so->setState(c.stored);
  }
  make();
  // Last week is requested in each row, including the one whose answer says lastweek=false. That
  // row expects neither a report nor a stored tournament, so the answer decides and not the
  // request.
  read(c.answer, true);
  if (c.reported) {
    EXPECT_EQ(owner.places, std::vector<int>{c.reported});
  } else {
    EXPECT_TRUE(owner.places.empty());
  }
  const auto& after = rt::SharedObject::getLocal("lastTournaments1")->data["state"];
  if (c.storedAfter) {
    EXPECT_EQ(after, c.storedAfter);
  } else {
    EXPECT_TRUE(after.is_null());
  }
}

// The tournament's addy is remembered even when no place is reported, as with third place or a
// missing rival. In SecondPlace the player's 500 is behind 900, so 2 is reported. An answer
// without addy counts as the text "null", so with "null" already stored it is the same tournament
// again.
INSTANTIATE_TEST_SUITE_P(
    Table, LastWeekPlace,
    ::testing::Values(
        LastWeekCase{"FirstWithARival", nullptr, "111=900-1&222=500-1&lastweek=true&addy=W1", 1, "W1"},
        LastWeekCase{"SecondPlace", nullptr, "111=500-1&222=900-1&lastweek=true&addy=W1", 2, "W1"},
        LastWeekCase{"ThirdPlace", nullptr, "111=100-1&222=500-1&333=900-1&lastweek=true&addy=W1", 0, "W1"},
        LastWeekCase{"SameTournamentAgain", "W1", "111=900-1&222=500-1&lastweek=true&addy=W1", 0, "W1"},
        LastWeekCase{"ANewerTournament", "W1", "111=900-1&222=500-1&lastweek=true&addy=W2", 1, "W2"},
        LastWeekCase{"FirstWithoutARival", nullptr, "111=900-1&lastweek=true&addy=W1", 0, "W1"},
        LastWeekCase{"NoScoreOfItsOwn", nullptr, "222=900-1&lastweek=true&addy=W1", 0, "W1"},
        LastWeekCase{"NoAddyTwice", "null", "111=900-1&222=500-1&lastweek=true", 0, "null"},
        LastWeekCase{"ThisWeek", nullptr, "111=900-1&222=500-1&lastweek=false&addy=W1", 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexmoor::test
