/*
 * Carries a player from login through the friends and publish permissions to loaded score screens
 * and posted stories. Requests go out to the device's social network, and their outcomes come back
 * as events to one handler, which clears the waiting flags and takes the next step.
 * waitingForRequest covers a login or read permission in progress, waitingForRequest2 a publish
 * permission. A story that cannot be sent yet stays in its shared object until an event sends or
 * drops it.
 */
#include "facebookScore/SocialLogin.h"

#include "facebookScore/FacebookScreen.h"
#include "games/lexmoor/RequestEncoding.h"
#include "runtime/config/Config.h"
#include "runtime/device/SocialNetwork.h"
#include "runtime/store/SharedObject.h"
#include "runtime/trace/Trace.h"

namespace lexmoor {

// The stored "state" is [link] for a score and [link, place] for a tournament; a string in front
// marks a story as waiting.
struct SocialLogin::Story {
  std::string type;  // "score" or "tournament"
  std::shared_ptr<rt::SharedObject> stored;
};

namespace {
constexpr const char* kFriends = "user_friends";
constexpr const char* kPublish = "publish_actions";
}  // namespace

SocialLogin::SocialLogin(FacebookScreen& thisWeek, FacebookScreen& lastWeek, Hooks hooks)
    : thisWeek_(thisWeek), lastWeek_(lastWeek), hooks_(std::move(hooks)) {
  current = this;
  canc_ = rt::SharedObject::getLocal("facebookCanc");
  if (!canc_->data["state"].is_array()) canc_->data["state"] = nlohmann::json::array({false});
  score_ = std::make_unique<Story>(Story{"score", rt::SharedObject::getLocal("facebookScoreStory")});
  tournament_ = std::make_unique<Story>(Story{"tournament", rt::SharedObject::getLocal("facebookTournamentStory")});
  network_ = rt::SocialNetwork::instance();
  if (network_) {
    for (const char* type : {rt::SocialNetwork::LOGGED_IN, rt::SocialNetwork::LOGIN_FAILED,
                             rt::SocialNetwork::LOGIN_CANCELLED, rt::SocialNetwork::READ_PERMISSIONS_UPDATED,
                             rt::SocialNetwork::READ_PERMISSIONS_FAILED, rt::SocialNetwork::PUBLISH_PERMISSIONS_UPDATED,
                             rt::SocialNetwork::PUBLISH_PERMISSIONS_FAILED})
      listeners_.push_back(network_->addEventListener(type, [this, type](rt::Event&) { onFacebookEvent(type); }));
  }
  // The destructor does not remove this listener, so the weak pointer to alive_ has to be tested
  // before any member is touched.
  lastWeek_.addEventListener(FacebookScreen::ALL_SCROLLS_LOADED, [this, alive = std::weak_ptr<bool>(alive_)](rt::Event&) {
    if (!alive.expired() && checkStoryOnLoad_) checkStory();
  });
}

SocialLogin::~SocialLogin() {
  *alive_ = false;
  // A newer instance may have taken over current already; only the own pointer is cleared.
  if (current == this) current = nullptr;
  if (network_)
    for (auto id : listeners_) network_->removeEventListener(id);
}

void SocialLogin::setLoginMessage(std::optional<std::string> text) {
  if (hooks_.message) hooks_.message(std::move(text));
}

void SocialLogin::setCanc(bool on) {
  canc_->setState(nlohmann::json::array({on}));
}

void SocialLogin::startLogin() {
  // A second login while one is open would only stack login screens on the device.
  if (!network_ || waitingForRequest) return;
  network_->loginWithReadPermissions(kReadPermissions);
  waitingForRequest = true;
  setCanc(true);
}

// Logged in with the friends permission it loads both screens, without it the permission is asked
// for first, and logged out both screens are only reset.
void SocialLogin::checkandLoad() {
  if (!network_ || waitingForRequest) return;
  if (network_->isLoggedIn()) {
    if (hooks_.usersActive) hooks_.usersActive(true);
    if (!network_->isPermissionGranted(kFriends)) {
      setLoginMessage(FacebookScreen::text(7, 0));
      thisWeek_.reset();
      lastWeek_.reset();
      try {
        network_->requestReadPermissions(kFriends);
      } catch (const std::exception& e) {
        rt::trace("social: the friends permission could not be asked for: ", e.what());
        return;
      }
      // Set only after the request went through: a throw leaves the flag false, so a later call
      // can ask again.
      waitingForRequest = true;
      setCanc(true);
      return;
    }
    loadFriendsAndSelf();
  } else {
    thisWeek_.reset();
    if (hooks_.usersActive) hooks_.usersActive(false);
    lastWeek_.reset();
  }
}

void SocialLogin::loadFriendsAndSelf() {
  // showTournamentScreen only ever lowers this value, so it must be put back before the places are
  // loaded again.
  bestOldTournament = kNoPlace;
  thisWeek_.loadAllData();
  lastWeek_.loadAllData();
  setLoginMessage(FacebookScreen::text(7, 2));
}

bool SocialLogin::waiting(const Story& story) const {
  const auto& state = story.stored->data["state"];
  return state.is_array() && !state.empty() && state[0].is_string();
}

// Uses network_ unchecked; callers must have made sure there is one.
void SocialLogin::askPublish() {
  network_->requestPublishPermissions(kPublish);
  setCanc(true);
  waitingForRequest2 = true;
}

void SocialLogin::onFacebookEvent(const std::string& type) {
  if (!network_) return;
  if (type == rt::SocialNetwork::LOGGED_IN) {
    if (!network_->isPermissionGranted(kFriends)) {
      setLoginMessage(FacebookScreen::text(7, 0));
    } else {
      loadFriendsAndSelf();
    }
    if (hooks_.usersActive) hooks_.usersActive(true);
    setCanc(false);
    // Both flags must be down before the stories are posted, as post() gives up while
    // waitingForRequest2 is set.
    waitingForRequest = false;
    waitingForRequest2 = false;
    const bool publish = network_->isPermissionGranted(kPublish);
    if (waiting(*score_) && publish) postScoreStory();
    if (waiting(*tournament_) && publish) postTournamentStory();
    // A story that waited for the login now asks for the publish permission: not earlier,
    // while the login was still open.
    if (!publish && (waiting(*score_) || waiting(*tournament_))) askPublish();
  } else if (type == rt::SocialNetwork::LOGIN_FAILED || type == rt::SocialNetwork::LOGIN_CANCELLED) {
    // Waiting stories are kept here, so a later login can still post them.
    setCanc(false);
    waitingForRequest = false;
  } else if (type == rt::SocialNetwork::READ_PERMISSIONS_UPDATED) {
    setCanc(false);
    waitingForRequest = false;
    if (network_->isPermissionGranted(kFriends)) {
      loadFriendsAndSelf();
    } else {
      setLoginMessage(FacebookScreen::text(7, 0));
    }
  } else if (type == rt::SocialNetwork::READ_PERMISSIONS_FAILED) {
    waitingForRequest = false;
    setCanc(false);
  } else if (type == rt::SocialNetwork::PUBLISH_PERMISSIONS_UPDATED) {
    waitingForRequest2 = false;
    setCanc(false);
    const bool publish = network_->isPermissionGranted(kPublish);
    // One answer settles both stories: each waiting one is sent if the permission was granted,
    // otherwise dropped.
    for (Story* story : {score_.get(), tournament_.get()}) {
      if (!waiting(*story)) continue;
      if (publish) {
        send(*story);
      } else {
        drop(*story);
      }
    }
  } else if (type == rt::SocialNetwork::PUBLISH_PERMISSIONS_FAILED) {
    setCanc(false);
    waitingForRequest2 = false;
    drop(*score_);
    drop(*tournament_);
  }
}

void SocialLogin::loadOldIfPossible() {
  // Stays set even when me is null and nothing loads here, so a later load of last week's screen
  // still leads to checkStory.
  checkStoryOnLoad_ = true;
  bestOldTournament = kNoPlace;
  if (!FacebookScreen::me.is_null()) lastWeek_.loadAllData();
}

void SocialLogin::inviteFriends() {
  if (!network_ || !network_->isAppInviteAvailable()) return;
  network_->showGameRequestDialog("Play my game", "Play this game with me!");
}

// Keeps the best place seen: once it stands at 2, a later 4 changes nothing.
void SocialLogin::showTournamentScreen(int place) { bestOldTournament = std::min(bestOldTournament, place); }

void SocialLogin::checkStory() {
  if (bestOldTournament >= 1 && bestOldTournament <= 3 && hooks_.showTournamentPrompt)
    hooks_.showTournamentPrompt(bestOldTournament);
}

std::string SocialLogin::storyLink(const std::string& top, const std::string& type) {
  std::string base = RequestEncoding::phpPath();
  auto scheme = base.find("://");
  std::string host = scheme == std::string::npos ? base : base.substr(scheme + 3);
  host = host.substr(0, host.find('/'));
  return "http://" + host + "/facebookstory?top=" + top + "&app=" + rt::Config::instance().get("facebookAppId") +
         "&namespace=" + kAppNamespace + "&type=" + type;
}

std::string SocialLogin::storyPath(const std::string& type, const std::string& place) {
  // A tournament story with place "1" gives "win"; "2" or an empty place gives "accomplish".
  const std::string action = type == "score" ? "reach" : place == "1" ? "win" : "accomplish";
  return std::string("me/") + kAppNamespace + ":" + action;
}

void SocialLogin::postScoreStory(std::optional<std::string> topPlace) { post(*score_, topPlace, std::nullopt); }

void SocialLogin::postTournamentStory(std::optional<std::string> topPlace) { post(*tournament_, topPlace, topPlace); }

// With topPlace a new state is built, without it the stored one is taken up again, which is how
// the event handler resumes a story.
void SocialLogin::post(Story& story, std::optional<std::string> topPlace, std::optional<std::string> place) {
  nlohmann::json state;
  if (topPlace) {
    state = nlohmann::json::array({storyLink(*topPlace, story.type)});
    if (place) state.push_back(*place);
  } else {
    if (!waiting(story)) return;
    state = story.stored->data["state"];
  }
  if (!network_ || !network_->isSupported()) return;
  if (!network_->isLoggedIn()) {
    // Stored before the login starts, because the LOGGED_IN event finds the story only there.
    story.stored->setState(state);
    startLogin();
    return;
  }
  // While the publish question is open a new story is discarded, leaving the stored one untouched.
  if (waitingForRequest2) return;
  // Needed even when sending at once, as send() reads the story from the store.
  story.stored->data["state"] = state;
  if (!network_->isPermissionGranted(kPublish)) {
    story.stored->flush();
    askPublish();
    return;
  }
  send(story);
}

void SocialLogin::send(Story& story) {
  // A copy, since the store is cleared before the request; a story thus goes out once and is not
  // retried when posting fails.
  const nlohmann::json state = story.stored->data["state"];
  story.stored->clear();
  if (!state.is_array() || state.empty() || !state[0].is_string()) return;
  const std::string place = state.size() > 1 && state[1].is_string() ? state[1].get<std::string>() : "";
  const std::string param = story.type == "score" ? "high_score" : "tournament";
  network_->graphRequest(storyPath(story.type, place), {{param, state[0]}}, "POST", kPublish,
                         [](bool ok, const nlohmann::json& answer) {
                           rt::trace("social: story ", ok ? "posted: " : "not posted: ", answer.dump());
                         });
}

void SocialLogin::drop(Story& story) { story.stored->clear(); }

}  // namespace lexmoor
