/*
 * Exercises the social mode of the high score dialog inside the running controller. The first test
 * goes from the social button through the login to the loaded panels, writes a score to a score
 * server running in the same process and reads it back after the mode is entered again. The second
 * builds the dialog under three network settings and checks when its social button is active.
 * Player, friends and shared lists are static, so they are reset around each test of the first
 * fixture.
 */
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

#include "common/ui/buttons/AltButton.h"
#include "common/ui/buttons/NewButton.h"
#include "common/ui/buttons/TapButton.h"
#include "doubles/NetworkPump.h"
#include "doubles/ScriptedSocialNetwork.h"
#include "facebookScore/SocialFixture.h"
#include "facebookScore/FacebookScreen.h"
#include "facebookScore/FacebookScrollScreen.h"
#include "facebookScore/NewHighScore.h"
#include "games/lexmoor/results/ResultsDialog.h"
#include "games/screens/ScreenFixture.h"
#include "runtime/config/Config.h"
#include "runtime/store/SharedObject.h"
#include "server/ScoreServer.h"

namespace lexmoor::test {
namespace {

// The whole controller with a logged-out player on the scripted social network (two friends,
// both permissions granted by the login) and the real score server in-process on loopback.
class SocialModeTest : public ScreenFixture {
 protected:
  // The order matters: the network is installed and phpPath points at the started server before
  // the controller is constructed, so nothing in it is built against the built-in address.
  void SetUp() override {
    rt::Config::instance().resetToBuiltIns();
    // Keeps the base fixture from constructing the controller, which is done by hand further down.
    constructController = false;
    ScreenFixture::SetUp();
    resetSocialStatics();
    network = std::make_shared<ScriptedSocialNetwork>();
    network->grantOnLogin = {"public_profile", "user_friends"};
    network->graphAnswers["me/friends"] = {{"data", {{{"id", "222"}, {"name", "Cid"}}, {{"id", "333"}, {"name", "Dee"}}}}};
    network->graphAnswers["me"] = {{"id", "111"}, {"name", "Ann"}};
    rt::SocialNetwork::install(network);
    server::ScoreServer::Options options;
    options.databasePath = (std::filesystem::path(rt::SharedObject::storeFolder()) / "scores.sqlite").string();
    server = std::make_unique<server::ScoreServer>(options, server::Secrets::fromSettings());
    std::string error;
    ASSERT_TRUE(server->start(error)) << error;
    // The address is asked for only after start has succeeded.
    rt::Config::instance().set("phpPath", server->baseAddress());
    sp->construct();
    layer->addChild(sp);
    advance(3000);
  }
  // The base fixture is taken down first, while the server and the network it may still use exist.
  // The statics follow, so the next test begins without a known player.
  void TearDown() override {
    ScreenFixture::TearDown();
    server.reset();
    rt::SocialNetwork::install(nullptr);
    FacebookScrollScreen::forgetShared();
    resetSocialStatics();
    rt::Config::instance().resetToBuiltIns();
  }
  // Sends the button's event directly, without a touch position, so neither layout nor hit testing
  // plays a part.
  static void press(const std::shared_ptr<TapButton>& button) { button->dispatchEvent(TapButton::INTERACTION); }
  long logins() const { return std::count_if(network->calls.begin(), network->calls.end(), [](const std::string& c) {
      return c.rfind("login ", 0) == 0;
    }); }
  // The login panel must also be out of the display tree; a visible list behind it does not count
  // as shown.
  bool panelShown() const {
    auto& d = *sp->highScore();
    return d.facebookScr->parent() == &d && d.facebookScr->visible() && d.facebookLog->parent() == nullptr;
  }
  // Looks in list 0, the one the test writes to. Scores are kept as text, so "4321" has to match
  // exactly.
  bool listHas(const std::string& id, const std::string& score) const {
    const auto& list = sp->highScore()->facebookScr->list(0).list();
    return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.facebook == id && e.score == score; });
  }

  std::shared_ptr<ScriptedSocialNetwork> network;
  std::unique_ptr<server::ScoreServer> server;
};

TEST_F(SocialModeTest, TheFirstTapLogsInThePanelsLoadAndAFinishedScoreJoinsThisWeek) {
  sp->showHighScore();
  advance(300);
  auto& dialog = *sp->highScore();
  press(dialog.socialButton);
  advance(500);
  EXPECT_EQ(logins(), 0) << "entering the social mode must not start a login";
  EXPECT_FALSE(FacebookScreen::me.is_object());

  press(dialog.facebookLog);
  press(dialog.facebookLog);  // a second tap while the login is open starts none
  ASSERT_TRUE(pumpUntil([&] { return panelShown(); })) << "the panels load after the grant without a tap";
  EXPECT_EQ(logins(), 1);
  // Once known, the player is an array with the id first.
  EXPECT_EQ(FacebookScreen::me[0], "111");

  // What the results dialog hands over for a finished Easy puzzle.
  auto written = std::make_shared<bool>(false);
  // The listener stays on the list after the test body has ended, so it shares ownership of the
  // flag instead of pointing at a local variable.
  dialog.facebookScr->list(0).addEventListener(FacebookScrollScreen::SCORE_DONE, [written](rt::Event&) { *written = true; });
  dialog.facebookScr->addScore(0, 4321, ResultsDialog::tournamentTime(83.4));
  // A read sent before the write has been answered may miss it; the player re-enters after it.
  ASSERT_TRUE(pumpUntil([&] { return *written; }));
  press(dialog.cancelButton);
  press(dialog.socialButton);
  ASSERT_TRUE(pumpUntil([&] { return panelShown() && listHas("111", "4321"); }))
      << "the written score is in this week's list read back from the server";
}

// Without a supported social network the social mode stays closed and asks nothing of it.
TEST_F(ScreenFixture, TheSocialButtonIsActiveOnlyWithASupportedSocialNetwork) {
  // installed and supported are separate because an installed network that reports itself
  // unsupported has to behave like having none.
  struct Case {
    const char* name;
    bool installed, supported, active;
  };
  const Case cases[] = {{"desktop", false, false, false}, {"unsupported", true, false, false}, {"supported", true, true, true}};
  for (const Case& c : cases) {
    // Created for the desktop row too, where it is not installed, so that its call log can be
    // checked in the same way.
    auto network = std::make_shared<ScriptedSocialNetwork>();
    network->supported = c.supported;
    rt::SocialNetwork::install(c.installed ? network : nullptr);
    auto dialog = std::make_shared<NewHighScore>(*sp);
    EXPECT_EQ(!dialog->socialButton->isDeactivated(), c.active) << c.name;
    // Called directly and not through the button, so the mode itself must refuse even when an
    // inactive button is bypassed.
    dialog->gotoFacebook();
    advance(500);
    if (!c.supported) {
      EXPECT_TRUE(network->calls.empty()) << c.name;
    }
    // The dialog is released while its network is still installed, and the next row starts with
    // neither.
    dialog.reset();
    rt::SocialNetwork::install(nullptr);
  }
}

}  // namespace
}  // namespace lexmoor::test
