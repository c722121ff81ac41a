#pragma once
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/device/SocialNetwork.h"
#include "runtime/time/Timer.h"

namespace lexmoor::test {

// The social-network extension as a script. Calls are recorded as text ("login
// public_profile,user_friends", "graph GET me/friends"); logins, permission requests and the
// game-request dialog answer with the scripted event on the next frame; graph requests answer
// from graphAnswers by path (a missing path fails). emit() sends any event by hand.
class ScriptedSocialNetwork : public rt::SocialNetwork {
 public:
  ScriptedSocialNetwork();

  bool supported = true;
  bool loggedIn = false;
  bool emailAvailable = true;
  bool appInviteAvailable = false;
  std::set<std::string> granted;
  // What a login grants when it succeeds; empty: the permissions it asked for.
  std::set<std::string> grantOnLogin;
  std::string loginOutcome = LOGGED_IN;  // or LOGIN_FAILED, LOGIN_CANCELLED
  bool readPermissionSucceeds = true;
  bool publishPermissionSucceeds = true;
  bool throwOnReadPermission = false;
  nlohmann::json gameRequestOutcome = {{"outcome", "sent"}, {"recipients", nlohmann::json::array()}};
  std::map<std::string, nlohmann::json> graphAnswers;
  std::vector<std::string> calls;

  void emit(const std::string& type, nlohmann::json data = {});
  // Answers and events that wait for the next frame.
  std::size_t undelivered() const { return pending_.size(); }

  bool isSupported() override { return supported; }
  void init(const std::string& applicationId) override;
  bool isLoggedIn() override { return loggedIn; }
  bool isPermissionGranted(const std::string& permission) override { return granted.count(permission) > 0; }
  void loginWithReadPermissions(const std::string& permissions) override;
  void requestReadPermissions(const std::string& permissions) override;
  void requestPublishPermissions(const std::string& permissions) override;
  void graphRequest(const std::string& path, const nlohmann::json& params, const std::string& method,
                    const std::string& permissions, GraphCallback callback) override;
  bool isAppInviteAvailable() override { return appInviteAvailable; }
  void showGameRequestDialog(const std::string& title, const std::string& message) override;
  void showPage(const std::string& pageId) override;
  bool isEmailAvailable() override { return emailAvailable; }
  void composeEmail(const std::string& subject, const std::string& recipient, const std::string& body,
                    bool html) override;

 private:
  void later(std::function<void()> fn);
  void grant(const std::string& commaSeparated);

  std::deque<std::function<void()>> pending_;
  rt::Timer nextFrame_{0, 1};
};

}  // namespace lexmoor::test
