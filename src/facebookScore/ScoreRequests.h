#pragma once
#include <memory>
#include <string>
#include <vector>

namespace lexmoor {

class ScoreServerRequest;

// The score-server requests of one high-score dialog: each is kept until its outcome has come
// and closed with the dialog, so no answer reaches a dialog that is gone.
class ScoreRequests {
 public:
  // A request for that path ("check?", "writeresults?" or a list), enciphered with its key.
  static std::shared_ptr<ScoreServerRequest> make(const std::string& path, const std::string& text);
  // Sends it and lets it go once its outcome has come, after the handlers already on it.
  void send(const std::shared_ptr<ScoreServerRequest>& request);
  // Sent and not yet answered.
  std::size_t inFlight() const { return requests_.size(); }

 private:
  std::vector<std::shared_ptr<ScoreServerRequest>> requests_;
};

}  // namespace lexmoor
