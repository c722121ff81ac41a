#pragma once
#include <functional>
#include <string>

#include "games/lexmoor/RequestEncoding.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLVariables.h"

namespace lexmoor {

// One request to the score server. A path that ends in "?" goes by GET as
// phpPath + path + timestamp + "&cip0=" + cip0; any other by POST to phpPath + path with the
// form fields timestamp and cip0. The answer is read as URL variables.
// Events: "complete" (answer() holds the variables), "ioError" / "securityError" (from the
// loader, data {"text": ...}), "noAnswer" (the body was not URL variables).
class ScoreServerRequest : public rt::EventDispatcher {
 public:
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* IO_ERROR = rt::URLLoader::IO_ERROR;
  static constexpr const char* SECURITY_ERROR = rt::URLLoader::SECURITY_ERROR;
  static constexpr const char* NO_ANSWER = "noAnswer";

  ScoreServerRequest(std::string path, std::string plainText, const RequestEncoding::Key& key);

  // Listens for the three outcomes: variables came, something else came, nothing came.
  void onOutcome(std::function<void()> answered, std::function<void()> noAnswer, std::function<void()> failed);
  // Sends a request nobody keeps: it lives until one of its outcomes has come. Empty handlers
  // are allowed.
  static void sendDetached(std::shared_ptr<ScoreServerRequest> request,
                           std::function<void(const rt::URLVariables&)> answered, std::function<void()> noAnswer = {},
                           std::function<void()> failed = {});

  // May be called again to resend; each send takes a fresh timestamp.
  void send();
  void close() { loader_.close(); }

  // What send() would send now.
  rt::URLRequest request() const;

  const std::string& path() const { return path_; }
  const rt::URLVariables& answer() const { return answer_; }
  const std::string& body() const { return loader_.data(); }

 private:
  std::string path_;
  std::string plainText_;
  RequestEncoding::Key key_;
  rt::URLLoader loader_;
  rt::URLVariables answer_;
};

}  // namespace lexmoor
