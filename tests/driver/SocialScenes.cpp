#include "driver/SocialScenes.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "doubles/NetworkPump.h"
#include "doubles/PageDouble.h"
#include "doubles/PictureBytes.h"
#include "doubles/ScriptedSocialNetwork.h"
#include "doubles/TournamentScores.h"
#include "facebookScore/ChallengeDialog.h"
#include "facebookScore/FacebookScreen.h"
#include "facebookScore/FacebookScrollScreen.h"
#include "facebookScore/LoadAvatar.h"
#include "facebookScore/NewHighScore.h"
#include "facebookScore/TournamentOwner.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/results/ResultsDialog.h"
#include "runtime/config/Config.h"
#include "runtime/display/Sprite.h"
#include "runtime/store/SharedObject.h"
#include "runtime/time/Scheduler.h"
#include "runtime/trace/Trace.h"
#include "server/ScoreServer.h"

namespace lexmoor::scenario {
namespace {

struct Friend {
  const char* id;
  const char* name;
  double r, g, b;  // the picture's colour; negative: a silhouette
};
constexpr Friend kPlayer{"100001", "Robin Hale", 0, 0, 0};
const std::vector<Friend>& friendsList() {
  static const std::vector<Friend> list = {
      {"100002", "Mara Quint", 0.85, 0.45, 0.35},   {"100003", "Theo Brandvold", -1, 0, 0},
      {"100004", "Ines Calloway-Fitzgerald Montague", 0.35, 0.6, 0.85}, {"100005", "Jun Okafor", 0.5, 0.75, 0.4},
      {"100006", "Lea & Sam", -1, 0, 0},             {"100007", "Pia Novak", 0.8, 0.7, 0.3},
  };
  return list;
}

struct Social {
  std::shared_ptr<test::ScriptedSocialNetwork> network;
  std::unique_ptr<test::PageDouble> pictures;
  std::unique_ptr<server::ScoreServer> server;
  std::atomic<std::int64_t> offsetMs{0};  // moves the server's week back for last week's scores
};
Social& social() {
  static Social s;
  return s;
}

// The login panel's text goes to the trace: the scene shows the panel alone.
struct TraceOwner : TournamentOwner {
  void setLoginMessage(std::optional<std::string> text) override {
    rt::trace("tournament message: ", text.value_or("(none)"));
  }
  void showTournamentScreen(int place) override { rt::trace("tournament place: ", place); }
};
TraceOwner& owner() {
  static TraceOwner o;
  return o;
}

void write(const Friend& who, int difficulty, double score, const std::string& time) {
  if (!test::writeTournamentScore({who.id, who.name}, {{kPlayer.id, kPlayer.name}}, difficulty, score, time))
    rt::trace("social: a tournament score of ", who.name, " was not written");
}

// A Wednesday morning: this week's tournament has days to run, and no script sees a new week
// begin halfway.
constexpr std::int64_t kServerNowMs = 1767777600000;  // 2026-01-07 09:20 UTC
constexpr std::int64_t kWeekMs = 7LL * 24 * 3600 * 1000;

// The friends' scores of this week and last week, each what a whole puzzle in that time gives,
// and the player's of last week above them all.
void seedTournament() {
  const double seconds[] = {74.4, 88.4, 52.6, 0, 95.0, 140.2};  // 0: no score
  auto put = [](const Friend& who, int difficulty, double time) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", time);
    write(who, difficulty, ResultsDialog::score(15, time), text);
  };
  for (bool lastWeek : {true, false}) {
    social().offsetMs = lastWeek ? -kWeekMs : 0;
    for (int d = 0; d < NewHighScore::difficulties; ++d) {
      for (std::size_t i = 0; i < friendsList().size(); ++i)
        if (seconds[i] > 0) put(friendsList()[i], d, seconds[i] + 6 * d + (lastWeek ? 3 : 0));
      if (lastWeek) put(kPlayer, d, 45.2 + 6 * d);
    }
  }
  social().offsetMs = 0;
}

// The design size of the stage's screen class, and a root that scales it onto the stage.
struct DesignRoot {
  std::shared_ptr<rt::Sprite> root, content;
  double height;
};
DesignRoot designRoot(int width, int height) {
  const double r = static_cast<double>(height) / width;
  const double designHeight = r > 1.68 ? 1136 : r >= 1.53 ? 1067 : 960;
  DesignRoot d{std::make_shared<rt::Sprite>(), std::make_shared<rt::Sprite>(), designHeight};
  auto& g = d.root->graphics();
  g.beginFill(0x1b2638);
  g.drawRect(0, 0, width, height);
  g.endFill();
  d.content->setScaleX(width / 640.0);
  d.content->setScaleY(height / designHeight);
  d.root->addChild(d.content);
  return d;
}

template <typename T>
void keepForTheRun(const std::shared_ptr<T>& object) {
  static auto* kept = new std::vector<std::shared_ptr<void>>;
  kept->push_back(object);
}

// A controller of the screen class, not constructed: it only hosts the prompts.
std::shared_ptr<Lexmoor> promptHost(DesignRoot& d) {
  auto sp = std::make_shared<Lexmoor>(640, d.height, nullptr);
  sp->setName("lexmoor");
  d.content->addChild(sp);
  ChallengeDialog::controller = sp.get();
  keepForTheRun(sp);
  return sp;
}

std::shared_ptr<rt::DisplayObjectContainer> panelScene(int width, int height, bool old) {
  if (!socialOn()) switchSocialOn();
  NewHighScore::isFacebookOld = old;
  DesignRoot d = designRoot(width, height);
  const double scale = 1.3, dialogWidth = 470, dialogHeight = d.height / scale - 60;
  auto panel = std::make_shared<FacebookScreen>(old);
  panel->setName(old ? "lastWeek" : "thisWeek");
  panel->init(dialogWidth, dialogHeight - 270 + 60, &owner());
  // The player's own finished puzzle, as the results dialog hands it over before the profile
  // is known: it waits, goes out with the profile and comes back in the list.
  if (!old) panel->addScore(0, 47500, "55.3");
  bool loaded = false;
  panel->addEventListener(FacebookScreen::ALL_SCROLLS_LOADED, [&](rt::Event&) { loaded = true; });
  panel->loadAllData();
  test::pumpUntil([&] { return loaded && FacebookScreen::timeLeft >= 0; });
  panel->showScoresNew();
  panel->setScaleX(scale);
  panel->setScaleY(scale);
  panel->setX((640 - dialogWidth * scale) / 2);
  panel->setY(170);
  d.content->addChild(panel);
  // The rows ask for the pictures once the scene is on the stage; fetch them now, so the shot
  // does not race the loopback page.
  for (const auto& f : friendsList()) LoadAvatar::load(f.id);
  test::pumpUntil([] { return !LoadAvatar::busy(); }, 5000);
  keepForTheRun(panel);  // the panels live for the run, as the dialog's do
  return d.root;
}

}  // namespace

bool socialOn() { return social().network != nullptr; }

bool socialQuiet() { return !social().network || social().network->undelivered() == 0; }

void switchSocialOn(bool loggedIn) {
  auto& s = social();
  s.pictures = std::make_unique<test::PageDouble>();
  s.network = std::make_shared<test::ScriptedSocialNetwork>();
  auto& net = *s.network;
  const std::set<std::string> permissions = {"public_profile", "user_friends"};
  net.loggedIn = loggedIn;
  if (loggedIn) {
    net.granted = permissions;
  } else {
    net.grantOnLogin = permissions;
  }
  nlohmann::json friends = nlohmann::json::array();
  for (const auto& f : friendsList()) {
    friends.push_back({{"id", f.id}, {"name", f.name}});
    const std::string path = std::string("/picture/") + f.id + ".png";
    if (f.r >= 0) s.pictures->page(path, test::plainPng(100, 100, f.r, f.g, f.b), "image/png");
    net.graphAnswers[std::string("/") + f.id + "/picture"] = {
        {"data", {{"url", s.pictures->baseAddress() + path.substr(1)}, {"is_silhouette", f.r < 0}}}};
  }
  net.graphAnswers["me/friends"] = {{"data", friends}};
  net.graphAnswers["me"] = {{"id", kPlayer.id}, {"name", kPlayer.name}};
  rt::SocialNetwork::install(s.network);

  server::ScoreServer::Options options;
  options.databasePath = (std::filesystem::path(rt::SharedObject::storeFolder()) / "social-score-server.sqlite").string();
  std::filesystem::remove(options.databasePath);
  options.clock = [] { return kServerNowMs + social().offsetMs.load(); };
  s.server = std::make_unique<server::ScoreServer>(options, server::Secrets::fromSettings());
  std::string error;
  if (!s.server->start(error)) rt::trace("social: the score server did not start: ", error);
  rt::Config::instance().set("phpPath", s.server->baseAddress());
  seedTournament();
}

std::shared_ptr<rt::DisplayObjectContainer> buildTournamentScene(int width, int height) {
  return panelScene(width, height, false);
}

std::shared_ptr<rt::DisplayObjectContainer> buildLastWeekScene(int width, int height) {
  return panelScene(width, height, true);
}

std::shared_ptr<rt::DisplayObjectContainer> buildChallengeScene(int width, int height) {
  DesignRoot d = designRoot(width, height);
  promptHost(d);
  ChallengeDialog::showChallenge("Mara Quint", "100002", kPlayer.name, kPlayer.id);
  return d.root;
}

std::shared_ptr<rt::DisplayObjectContainer> buildScoreStoryScene(int width, int height) {
  DesignRoot d = designRoot(width, height);
  promptHost(d)->showFacebookScoreStory(10000);
  return d.root;
}

std::shared_ptr<rt::DisplayObjectContainer> buildTournamentStoryScene(int width, int height) {
  DesignRoot d = designRoot(width, height);
  promptHost(d)->showFacebookTournamentStory(1);
  return d.root;
}

}  // namespace lexmoor::scenario
