#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "doubles/LoopbackServer.h"
#include "games/lexmoor/RequestEncoding.h"

namespace lexmoor::test {

// The score server as the game expects it: takes GETs of the form path + timestamp +
// "&cip0=..." and POSTs with the form fields timestamp and cip0, deciphers cip0 with the key of
// the path (from the current settings), records everything and answers from a per-path script.
class ScoreServerDouble : public LoopbackServer {
 public:
  enum class Fault { None, Hang, Status500, NotVariables, Oversized };

  struct Request {
    std::string method;  // "GET" or "POST"
    std::string path;    // as the game names it: "check?", "translate"
    std::vector<std::pair<std::string, std::string>> form;  // every POST field, decoded once
    std::string timestamp;
    std::string cip0;                      // as received, after the form's own decoding
    std::optional<std::string> plainText;  // empty when cip0 did not decipher
    std::vector<std::pair<std::string, std::string>> params;  // plain-text pairs, values as sent
    // A plain-text value with the escape rule undone; empty when the name is absent.
    std::optional<std::string> param(const std::string& name) const;
  };

  ScoreServerDouble();
  // Stops first: a request still arriving must not meet the members half destroyed.
  ~ScoreServerDouble() override { stop(); }

  // Points phpPath at this double.
  void useAsScoreServer() const;

  void answer(const std::string& path, const std::string& body);
  void fault(const std::string& path, Fault fault);
  // Paths of later requests, with their keys; the request-encoding table is there already.
  void setKey(const std::string& path, const RequestEncoding::Key& key);

  std::vector<Request> requests() const;
  std::vector<Request> requestsTo(const std::string& path) const;

 private:
  void handle(const httplib::Request& req, httplib::Response& res, bool post);
  std::optional<RequestEncoding::Key> keyFor(const std::string& path) const;

  mutable std::mutex mutex_;
  std::map<std::string, std::string> answers_;
  std::map<std::string, Fault> faults_;
  std::map<std::string, RequestEncoding::Key> extraKeys_;
  std::vector<Request> requests_;
};

}  // namespace lexmoor::test
