#include "facebookScore/ScoreRequests.h"

#include "games/lexmoor/ScoreServerRequest.h"

namespace lexmoor {

std::shared_ptr<ScoreServerRequest> ScoreRequests::make(const std::string& path, const std::string& text) {
  const auto key = path == "check?"          ? RequestEncoding::key_check()
                   : path == "writeresults?" ? RequestEncoding::key_write()
                                             : RequestEncoding::key_getScores();
  return std::make_shared<ScoreServerRequest>(path, text, key);
}

void ScoreRequests::send(const std::shared_ptr<ScoreServerRequest>& request) {
  // The runtime allows a request to be let go from inside its own dispatch; its listeners run in
  // the order they were added, so this one comes after the dialog's.
  const ScoreServerRequest* raw = request.get();
  const auto forget = [this, raw] { std::erase_if(requests_, [raw](const auto& r) { return r.get() == raw; }); };
  request->onOutcome(forget, forget, forget);
  requests_.push_back(request);
  request->send();
}

}  // namespace lexmoor
