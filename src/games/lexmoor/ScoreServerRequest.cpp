/*
 * Sends one enciphered request and sorts what comes back into outcomes. The loader's completion is
 * parsed and becomes COMPLETE or NO_ANSWER, while its two errors are passed on under their own
 * names. onOutcome() maps these four events to three handlers, and sendDetached() builds on it,
 * owning the request until a handler has run.
 */
#include "games/lexmoor/ScoreServerRequest.h"

#include <vector>

#include "runtime/trace/Trace.h"

namespace lexmoor {

ScoreServerRequest::ScoreServerRequest(std::string path, std::string plainText, const RequestEncoding::Key& key)
    : path_(std::move(path)), plainText_(std::move(plainText)), key_(key) {
  loader_.addEventListener(rt::URLLoader::COMPLETE, [this](rt::Event&) {
    auto vars = rt::URLVariables::parse(loader_.data());
    if (!vars) {
      rt::trace("score server: the answer to ", path_, " is not URL variables");
      answer_ = {};
      dispatchEvent(NO_ANSWER);
      return;
    }
    answer_ = std::move(*vars);
    dispatchEvent(COMPLETE);
  });
  for (const char* type : {IO_ERROR, SECURITY_ERROR})
    loader_.addEventListener(type, [this, type](rt::Event& e) { dispatchEvent(type, e.data); });
}

void ScoreServerRequest::onOutcome(std::function<void()> answered, std::function<void()> noAnswer,
                                   std::function<void()> failed) {
  addEventListener(COMPLETE, [answered = std::move(answered)](rt::Event&) { answered(); });
  addEventListener(NO_ANSWER, [noAnswer = std::move(noAnswer)](rt::Event&) { noAnswer(); });
  // `failed` is copied, not moved, because two listeners need it. Handlers are called untested
  // here, so they must not be empty.
  for (const char* type : {IO_ERROR, SECURITY_ERROR})
    addEventListener(type, [failed](rt::Event&) { failed(); });
}

namespace {
std::vector<std::shared_ptr<ScoreServerRequest>>& detached() {
  static std::vector<std::shared_ptr<ScoreServerRequest>> requests;
  return requests;
}
}  // namespace

void ScoreServerRequest::sendDetached(std::shared_ptr<ScoreServerRequest> request,
                                      std::function<void(const rt::URLVariables&)> answered,
                                      std::function<void()> noAnswer, std::function<void()> failed) {
  // The listeners hold a raw pointer, since a shared one stored inside the request itself would
  // keep it alive for good.
  auto* raw = request.get();
  auto forget = [raw] { std::erase_if(detached(), [raw](const auto& r) { return r.get() == raw; }); };
  auto then = [forget](const std::function<void()>& handler) {
    return [forget, handler] {
      // The handler goes first because it may read the answer through the raw pointer, and
      // forget() can drop the last owner.
      if (handler) handler();
      forget();
    };
  };
  request->onOutcome(then([raw, answered] {
                       if (answered) answered(raw->answer());
                     }),
                     then(noAnswer), then(failed));
  // Listed before sending, so that an outcome arriving during send() finds the entry to erase.
  detached().push_back(std::move(request));
  raw->send();
}

rt::URLRequest ScoreServerRequest::request() const {
  std::string cip0 = RequestEncoding::cip0(plainText_, key_);
  std::string timestamp = std::to_string(RequestEncoding::timestamp());
  std::string base = RequestEncoding::phpPath();
  // The time stamp follows the question mark without a field name. cip0 is already escaped and can
  // be joined as it is.
  if (!path_.empty() && path_.back() == '?') return rt::URLRequest(base + path_ + timestamp + "&cip0=" + cip0);
  rt::URLRequest post(base + path_, rt::URLRequest::Method::Post);
  post.data.add("timestamp", timestamp);
  post.data.add("cip0", cip0);
  return post;
}

void ScoreServerRequest::send() {
  // Cleared so that a resend that fails does not leave the previous answer readable.
  answer_ = {};
  loader_.load(request());
}

}  // namespace lexmoor
