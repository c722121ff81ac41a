#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "facebookScore/TournamentOwner.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class SharedObject;
class SocialNetwork;
}  // namespace rt

namespace lexmoor {

class FacebookScreen;

// The high-score dialog's side of the social network: the login with its read permissions,
// the friends permission, the seven login and permission events, the loading of both
// tournament panels, the invitation, and the share stories with their publish permission.
// The dialog builds one for the run and hands it to both panels as their owner.
class SocialLogin : public TournamentOwner {
 public:
  static constexpr const char* kReadPermissions = "public_profile,user_friends";
  static constexpr const char* kAppNamespace = "quilloryvantormax";
  static constexpr int kNoPlace = 9999;

  struct Hooks {
    std::function<void(std::optional<std::string>)> message;  // the login panel's status text
    std::function<void(bool)> usersActive;                     // the invite button
    std::function<void(int)> showTournamentPrompt;              // the controller's tournament prompt
  };

  // The one of the run, for the share prompts; null before the dialog is built.
  static inline SocialLogin* current = nullptr;

  SocialLogin(FacebookScreen& thisWeek, FacebookScreen& lastWeek, Hooks hooks);
  ~SocialLogin() override;

  void startLogin();
  void checkandLoad();
  void loadFriendsAndSelf();
  void onFacebookEvent(const std::string& type);
  void loadOldIfPossible();
  void inviteFriends();
  void postScoreStory(std::optional<std::string> topPlace = std::nullopt);
  void postTournamentStory(std::optional<std::string> topPlace = std::nullopt);
  void checkStory();

  void setLoginMessage(std::optional<std::string> text) override;
  void showTournamentScreen(int place) override;

  bool waitingForRequest = false;   // a login or read permission asked for, unanswered
  bool waitingForRequest2 = false;  // the publish permission asked for, unanswered
  int bestOldTournament = kNoPlace;

  // http://HOST/facebookstory?top=...&app=...&namespace=...&type=score|tournament
  static std::string storyLink(const std::string& top, const std::string& type);
  // The graph path of a posted story: score, or a tournament place "1", "2", "3".
  static std::string storyPath(const std::string& type, const std::string& place);

 private:
  struct Story;
  void post(Story& story, std::optional<std::string> topPlace, std::optional<std::string> place);
  void send(Story& story);
  void drop(Story& story);
  bool waiting(const Story& story) const;
  void setCanc(bool on);
  void askPublish();

  FacebookScreen& thisWeek_;
  FacebookScreen& lastWeek_;
  Hooks hooks_;
  std::shared_ptr<rt::SharedObject> canc_;
  std::unique_ptr<Story> score_, tournament_;
  std::shared_ptr<rt::SocialNetwork> network_;
  std::vector<rt::ListenerId> listeners_;
  bool checkStoryOnLoad_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace lexmoor
