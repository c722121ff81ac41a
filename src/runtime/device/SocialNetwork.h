#pragma once
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/events/EventDispatcher.h"

namespace rt {

// The social-network extension of the phone runtime. A desktop has none: instance() is null
// unless a test has installed a scripted one. Answers to logins and permission requests come
// later as events; graph requests answer through their callback.
class SocialNetwork : public EventDispatcher {
 public:
  static constexpr const char* LOGGED_IN = "loggedIn";
  static constexpr const char* LOGIN_FAILED = "loginFailed";
  static constexpr const char* LOGIN_CANCELLED = "loginCancelled";
  static constexpr const char* READ_PERMISSIONS_UPDATED = "readPermissionsUpdated";
  static constexpr const char* READ_PERMISSIONS_FAILED = "readPermissionsFailed";
  static constexpr const char* PUBLISH_PERMISSIONS_UPDATED = "publishPermissionsUpdated";
  static constexpr const char* PUBLISH_PERMISSIONS_FAILED = "publishPermissionsFailed";
  // data: {"outcome": "sent" | "cancelled" | "failed", "recipients": [ids]}
  static constexpr const char* GAME_REQUEST_RESULT = "gameRequestResult";

  static std::shared_ptr<SocialNetwork> instance();
  static void install(std::shared_ptr<SocialNetwork> network);  // null: the desktop again

  virtual bool isSupported() = 0;
  virtual void init(const std::string& applicationId) = 0;
  virtual bool isLoggedIn() = 0;
  virtual bool isPermissionGranted(const std::string& permission) = 0;
  // permissions: one comma-separated text, such as "public_profile,user_friends".
  virtual void loginWithReadPermissions(const std::string& permissions) = 0;
  virtual void requestReadPermissions(const std::string& permissions) = 0;  // may throw
  virtual void requestPublishPermissions(const std::string& permissions) = 0;

  // ok false: the request failed and answer holds what is known of why.
  using GraphCallback = std::function<void(bool ok, const nlohmann::json& answer)>;
  // Friends are "me/friends", the own profile "me"; method is "GET" or "POST". permissions names
  // what the request needs (comma-separated, empty for none).
  virtual void graphRequest(const std::string& path, const nlohmann::json& params, const std::string& method,
                            const std::string& permissions, GraphCallback callback) = 0;

  virtual bool isAppInviteAvailable() = 0;
  virtual void showGameRequestDialog(const std::string& title, const std::string& message) = 0;
  virtual void showPage(const std::string& pageId) = 0;
  virtual bool isEmailAvailable() = 0;
  virtual void composeEmail(const std::string& subject, const std::string& recipient, const std::string& body,
                            bool html) = 0;
};

}  // namespace rt
