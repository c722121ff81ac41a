/*
 * Runs SocialLogin with its two friends panels against a scripted social network, one table row at
 * a time. A row sets the login state, the granted permissions, stories waiting in the shared store
 * and whether a request is already open. One action then runs, the scheduler is stepped ten frames
 * so that chained answers can arrive, and the resulting flags, panel text, leftover stories and
 * network calls are compared with the row. The calls are read from the text log that the scripted
 * network keeps, so those checks depend on how each logged line begins.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "facebookScore/SocialFixture.h"
#include "doubles/ScoreServerDouble.h"
#include "doubles/ScriptedSocialNetwork.h"
#include "facebookScore/FacebookScreen.h"
#include "facebookScore/FacebookScrollScreen.h"
#include "facebookScore/SocialLogin.h"
#include "runtime/store/SharedObject.h"
#include "runtime/time/Scheduler.h"

namespace lexmoor::test {
namespace {

using Net = rt::SocialNetwork;

// Rows fill this struct by position, so a field added or moved here has to be added or moved in
// each row of the table as well. The fields up to act describe the situation before the action,
// the rest what must hold after it.
struct LoginCase {
  const char* name;
  bool loggedIn;
  std::set<std::string> granted;
  bool loginOpen;            // waitingForRequest before
  const char* scoreStory;    // a waiting score story's link, or null
  const char* tournamentPlace;  // a waiting tournament story's place, or null
  std::function<void(SocialLogin&, ScriptedSocialNetwork&)> act;
  // Expected afterwards.
  bool waitingForRequest;
  // False in each row of the table: whatever was asked for must be finished by the time the frames
  // have run.
  bool waitingForRequest2;
  // A text that was withdrawn is recorded as "" too, so "" also matches a panel whose last call
  // cleared it.
  const char* message;  // the last login-panel text, "" for none set
  // Two when the lists load, one request for this week's panel and one for last week's.
  int friendsLoads;     // friends requests of both panels
  // If a row leads to more than one post, this is the path of the last one.
  const char* posted;   // the graph path of a posted story, or ""
  bool scoreKept;
  bool tournamentKept;
  int logins;
  int publishAsks;
};

// Turns an event type into an action that makes the network announce it, as if an answer had just
// arrived. Only the pointer is captured, so the text must live as long as the table.
std::function<void(SocialLogin&, ScriptedSocialNetwork&)> on(const char* type) {
  return [type](SocialLogin&, ScriptedSocialNetwork& n) { n.emit(type); };
}

class SocialLoginTable : public SocialFixture, public ::testing::WithParamInterface<LoginCase> {
 protected:
  void SetUp() override {
    SocialFixture::SetUp();
    // An empty friends list is a sufficient answer, because the rows count the requests and do not
    // look at the loaded names.
    network->graphAnswers["me/friends"] = {{"data", nlohmann::json::array()}};
  }
  void TearDown() override {
    // The login was built on the two panels, so it is released before them, and the three are gone
    // before the base fixture is taken down.
    login.reset();
    thisWeek.reset();
    lastWeek.reset();
    SocialFixture::TearDown();
  }
  // Counts the logged calls that start with the prefix; rfind with position 0 tests only the
  // beginning. The prefixes "login " and "publishPermissions " end in a space so that a longer
  // word with the same beginning is not counted.
  int count(const std::string& prefix) const {
    int n = 0;
    for (const auto& c : network->calls) n += c.rfind(prefix, 0) == 0;
    return n;
  }
  std::shared_ptr<FacebookScreen> thisWeek, lastWeek;
  std::unique_ptr<SocialLogin> login;
  std::vector<std::string> messages;
};

TEST_P(SocialLoginTable, Outcome) {
  const auto& c = GetParam();
  network->loggedIn = c.loggedIn;
  network->granted = c.granted;
  // A login in this table never brings user_friends, which is why the rows that log in end with
  // the message about missing permissions and no friends request.
  network->grantOnLogin = {"public_profile"};
  if (c.scoreStory) {
    // A waiting score story is stored as an array of one element, its link.
    auto so = rt::SharedObject::getLocal("facebookScoreStory");
    so->setState(nlohmann::json::array({c.scoreStory}));
  }
  if (c.tournamentPlace) {
    // A waiting tournament story has two elements, the link first and the place second.
    auto so = rt::SharedObject::getLocal("facebookTournamentStory");
    so->setState(nlohmann::json::array({"http://scores.invalid/t", c.tournamentPlace}));
  }
  thisWeek = std::make_shared<FacebookScreen>(false);
  lastWeek = std::make_shared<FacebookScreen>(true);
  // Only the text hook is filled. It records each panel text in order, with an absent text as "",
  // so the last element is what the player would see.
  login = std::make_unique<SocialLogin>(
      *thisWeek, *lastWeek,
      SocialLogin::Hooks{[this](std::optional<std::string> t) { messages.push_back(t.value_or("")); }, {}, {}});
  // The panels take the login's address, so they can be initialised only once it exists.
  thisWeek->init(480, 500, login.get());
  lastWeek->init(480, 500, login.get());
  // Set after both init calls so that the action finds exactly the row's value.
  login->waitingForRequest = c.loginOpen;

  c.act(*login, *network);
  // The stand-in answers on the next frame; a login, a permission and a post take three.
  for (int frame = 0; frame < 10; ++frame) rt::Scheduler::instance().step();

  EXPECT_EQ(login->waitingForRequest, c.waitingForRequest);
  EXPECT_EQ(login->waitingForRequest2, c.waitingForRequest2);
  EXPECT_EQ(messages.empty() ? "" : messages.back(), std::string(c.message));
  EXPECT_EQ(count("graph GET me/friends"), c.friendsLoads);
  // Walks the whole log, so a later post overwrites an earlier one.
  std::string posted;
  for (const auto& call : network->calls)
    if (call.rfind("graph POST ", 0) == 0) {
      // "graph POST " is 11 characters long, so the path starts at index 11 and ends before the
      // next space: "graph POST me/x:win ..." gives "me/x:win".
      posted = call.substr(11, call.find(' ', 11) - 11);
      EXPECT_TRUE(call.ends_with(" with publish_actions")) << call;
    }
  EXPECT_EQ(posted, c.posted);
  // The store is asked again here, after the frames have run. A null state means that the story
  // was posted or dropped.
  EXPECT_EQ(!rt::SharedObject::getLocal("facebookScoreStory")->data["state"].is_null(), c.scoreKept);
  EXPECT_EQ(!rt::SharedObject::getLocal("facebookTournamentStory")->data["state"].is_null(), c.tournamentKept);
  EXPECT_EQ(count("login "), c.logins);
  EXPECT_EQ(count("publishPermissions "), c.publishAsks);
}

// The two sets differ only in publish_actions, which decides whether a waiting story is posted at
// once or the permission is asked for first.
const std::set<std::string> kFriends{"public_profile", "user_friends"};
const std::set<std::string> kAll{"public_profile", "user_friends", "publish_actions"};
const char* kLink = "http://scores.invalid/s";
auto checkAndLoad = [](SocialLogin& l, ScriptedSocialNetwork&) { l.checkandLoad(); };
auto tap = [](SocialLogin& l, ScriptedSocialNetwork&) { l.startLogin(); };
// Both calls come before a frame is stepped, so the second meets a login that is still open, and
// the row expects a single login.
auto tapTwice = [](SocialLogin& l, ScriptedSocialNetwork&) {
  l.startLogin();
  l.startLogin();
};
auto shareScore = [](SocialLogin& l, ScriptedSocialNetwork&) { l.postScoreStory("20"); };

// A score story posts to the path ending in reach, a tournament story to win for place "1" and
// accomplish for place "2". With both waiting, the tournament's post is the last in the log and
// neither story is kept. A refused or failed publish permission drops both, whereas a cancelled
// login keeps the score story. The row names become test names, so they must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Events, SocialLoginTable,
    ::testing::Values(
        // name, logged in, granted, login open, score story, tournament place, act,
        //   w1, w2, message, friends loads, posted, score kept, tournament kept, logins, publish asks
        LoginCase{"EnteringLoggedOutStartsNoLogin", false, {}, false, nullptr, nullptr, checkAndLoad,
                  false, false, "", 0, "", false, false, 0, 0},
        LoginCase{"TapStartsTheLogin", false, {}, false, nullptr, nullptr, tap,
                  false, false, "The required permissions are not granted.", 0, "", false, false, 1, 0},
        LoginCase{"ASecondTapWhileTheLoginIsOpen", false, {}, false, nullptr, nullptr, tapTwice,
                  false, false, "The required permissions are not granted.", 0, "", false, false, 1, 0},
        LoginCase{"EnteringLoggedInWithFriendsLoads", true, kFriends, false, nullptr, nullptr, checkAndLoad,
                  false, false, "Loading...", 2, "", false, false, 0, 0},
        LoginCase{"EnteringWithoutTheFriendsPermissionAsksThenLoads", true, {"public_profile"}, false, nullptr,
                  nullptr, checkAndLoad, false, false, "Loading...", 2, "", false, false, 0, 0},
        LoginCase{"EnteringWhileARequestIsOpenDoesNothing", true, kFriends, true, nullptr, nullptr, checkAndLoad,
                  true, false, "", 0, "", false, false, 0, 0},
        LoginCase{"LoggedInWithFriends", true, kFriends, true, nullptr, nullptr, on(Net::LOGGED_IN),
                  false, false, "Loading...", 2, "", false, false, 0, 0},
        LoginCase{"LoggedInWithoutFriends", true, {"public_profile"}, true, nullptr, nullptr, on(Net::LOGGED_IN),
                  false, false, "The required permissions are not granted.", 0, "", false, false, 0, 0},
        LoginCase{"LoggedInPostsAWaitingStory", true, kAll, true, kLink, "1", on(Net::LOGGED_IN),
                  false, false, "Loading...", 2, "me/quilloryvantormax:win", false, false, 0, 0},
        LoginCase{"LoggedInWithoutPublishAsksForIt", true, kFriends, true, kLink, nullptr, on(Net::LOGGED_IN),
                  false, false, "Loading...", 2, "me/quilloryvantormax:reach", false, false, 0, 1},
        LoginCase{"LoginCancelledKeepsTheStory", false, {}, true, kLink, nullptr, on(Net::LOGIN_CANCELLED),
                  false, false, "", 0, "", true, false, 0, 0},
        LoginCase{"FriendsGranted", true, kFriends, true, nullptr, nullptr, on(Net::READ_PERMISSIONS_UPDATED),
                  false, false, "Loading...", 2, "", false, false, 0, 0},
        LoginCase{"FriendsRefused", true, {"public_profile"}, true, nullptr, nullptr,
                  on(Net::READ_PERMISSIONS_UPDATED), false, false, "The required permissions are not granted.", 0,
                  "", false, false, 0, 0},
        LoginCase{"PublishGrantedPostsSecondPlace", true, kAll, false, nullptr, "2",
                  on(Net::PUBLISH_PERMISSIONS_UPDATED), false, false, "", 0, "me/quilloryvantormax:accomplish",
                  false, false, 0, 0},
        LoginCase{"PublishRefusedDropsTheStories", true, kFriends, false, kLink, "2",
                  on(Net::PUBLISH_PERMISSIONS_UPDATED), false, false, "", 0, "", false, false, 0, 0},
        LoginCase{"PublishFailedDropsTheStories", true, kFriends, false, kLink, "2",
                  on(Net::PUBLISH_PERMISSIONS_FAILED), false, false, "", 0, "", false, false, 0, 0},
        // The publish permission is asked for once the login is through, not while it is open.
        LoginCase{"ShareWhileLoggedOutLogsInThenAsksThenPosts", false, {}, false, nullptr, nullptr, shareScore,
                  false, false, "The required permissions are not granted.", 0, "me/quilloryvantormax:reach",
                  false, false, 1, 1},
        LoginCase{"ShareWhileLoggedInWithPublishPosts", true, kAll, false, nullptr, nullptr, shareScore,
                  false, false, "", 0, "me/quilloryvantormax:reach", false, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexmoor::test
