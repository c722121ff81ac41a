/*
 * Simulates a social network whose answers arrive later than the call. A request method notes its
 * call as text and hands a closure to later(), which queues it and starts a timer; when the timer
 * fires, the closures run in order and change the state, send events or call back. Scripted
 * outcomes and graph answers are read when the closure runs, not when the request is made, so a
 * test can still change them in between.
 */
#include "doubles/ScriptedSocialNetwork.h"

#include <sstream>
#include <stdexcept>

namespace lexmoor::test {

ScriptedSocialNetwork::ScriptedSocialNetwork() {
  nextFrame_.addEventListener(rt::Timer::TIMER, [this](rt::Event&) {
    // The queue is emptied before its closures run: one of them may call later(), which must not
    // grow the deque being walked, and its answer then waits for the next round.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& fn : due) fn();
  });
}

void ScriptedSocialNetwork::later(std::function<void()> fn) {
  pending_.push_back(std::move(fn));
  // One timer serves the whole queue; answers queued before it fires go out together.
  nextFrame_.reset();
  nextFrame_.start();
}

void ScriptedSocialNetwork::emit(const std::string& type, nlohmann::json data) { dispatchEvent(type, std::move(data)); }

void ScriptedSocialNetwork::grant(const std::string& commaSeparated) {
  // Splits at commas without trimming spaces; an empty text grants nothing.
  std::stringstream list(commaSeparated);
  for (std::string p; std::getline(list, p, ',');) granted.insert(p);
}

void ScriptedSocialNetwork::init(const std::string& applicationId) { calls.push_back("init " + applicationId); }

void ScriptedSocialNetwork::loginWithReadPermissions(const std::string& permissions) {
  calls.push_back("login " + permissions);
  later([this, permissions] {
    if (loginOutcome == LOGGED_IN) {
      // Login state and permissions change before the event goes out, so its listeners already see
      // them.
      loggedIn = true;
      if (grantOnLogin.empty()) {
        grant(permissions);
      } else {
        granted.insert(grantOnLogin.begin(), grantOnLogin.end());
      }
    }
    emit(loginOutcome);
  });
}

void ScriptedSocialNetwork::requestReadPermissions(const std::string& permissions) {
  calls.push_back("readPermissions " + permissions);
  // The call is recorded before the throw and nothing is queued, so no event follows.
  if (throwOnReadPermission) throw std::runtime_error("permission request refused");
  later([this, permissions] {
    if (readPermissionSucceeds) grant(permissions);
    emit(readPermissionSucceeds ? READ_PERMISSIONS_UPDATED : READ_PERMISSIONS_FAILED);
  });
}

void ScriptedSocialNetwork::requestPublishPermissions(const std::string& permissions) {
  calls.push_back("publishPermissions " + permissions);
  later([this, permissions] {
    if (publishPermissionSucceeds) grant(permissions);
    emit(publishPermissionSucceeds ? PUBLISH_PERMISSIONS_UPDATED : PUBLISH_PERMISSIONS_FAILED);
  });
}

void ScriptedSocialNetwork::graphRequest(const std::string& path, const nlohmann::json& params,
                                         const std::string& method, const std::string& permissions,
                                         GraphCallback callback) {
  std::string call = "graph " + method + " " + path;
  if (!params.empty()) call += ' ' + params.dump();
  if (!permissions.empty()) call += " with " + permissions;
  calls.push_back(call);
  // path and callback are copied, since the caller's arguments may be gone when the closure runs.
  later([this, path, callback] {
    auto it = graphAnswers.find(path);
    if (it == graphAnswers.end()) {
      callback(false, {{"error", "no scripted answer for " + path}});
    } else {
      callback(true, it->second);
    }
  });
}

void ScriptedSocialNetwork::showGameRequestDialog(const std::string& title, const std::string& message) {
  calls.push_back("gameRequest " + title + " / " + message);
  later([this] { emit(GAME_REQUEST_RESULT, gameRequestOutcome); });
}

void ScriptedSocialNetwork::showPage(const std::string& pageId) { calls.push_back("showPage " + pageId); }

void ScriptedSocialNetwork::composeEmail(const std::string& subject, const std::string& recipient,
                                         const std::string& body, bool html) {
  calls.push_back("email " + recipient + " / " + subject + " / " + body + (html ? " / html" : ""));
}

}  // namespace lexmoor::test
