#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "doubles/NetworkFixture.h"
#include "doubles/ScoreServerDouble.h"
#include "doubles/ScriptedSocialNetwork.h"
#include "facebookScore/FacebookScreen.h"
#include "facebookScore/FacebookScrollScreen.h"
#include "facebookScore/NewHighScore.h"
#include "facebookScore/TournamentOwner.h"

namespace lexmoor::test {

// The social statics as at the start of a run.
inline void resetSocialStatics() {
  FacebookScreen::me = nullptr;
  FacebookScreen::friends = nullptr;
  FacebookScreen::timeLeft = -2;
  FacebookScreen::firstRun = true;
  NewHighScore::indi = 0;
  NewHighScore::isFacebookOld = false;
}

// What the tournament told its dialog: login-panel texts ("-" for a removed one) and places.
struct RecordingOwner : TournamentOwner {
  std::vector<std::string> messages;
  std::vector<int> places;
  void setLoginMessage(std::optional<std::string> text) override { messages.push_back(text.value_or("-")); }
  void showTournamentScreen(int place) override { places.push_back(place); }
};

// The score-server double and the scripted social network installed, the social statics as at
// the start of a run. Derived fixtures drop their panels and lists before TearDown.
class SocialFixture : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    resetSocialStatics();
    server = std::make_unique<ScoreServerDouble>();
    server->useAsScoreServer();
    network = std::make_shared<ScriptedSocialNetwork>();
    rt::SocialNetwork::install(network);
  }
  void TearDown() override {
    rt::SocialNetwork::install(nullptr);
    FacebookScrollScreen::forgetShared();
    server.reset();
    resetSocialStatics();
    NetworkFixture::TearDown();
  }

  std::unique_ptr<ScoreServerDouble> server;
  std::shared_ptr<ScriptedSocialNetwork> network;
};

}  // namespace lexmoor::test
