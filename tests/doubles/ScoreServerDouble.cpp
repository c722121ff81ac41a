/*
 * Plays the score server on a loopback address for tests. handle() splits an incoming GET or POST
 * into path, timestamp and cip0, deciphers cip0 with the key from keyFor(), stores the result as a
 * Request and answers with the body scripted for that path unless a fault changes it. The handler
 * and the test share scripts and records through mutex_, which is released before an answer is
 * held back or sent.
 */
#include "doubles/ScoreServerDouble.h"

#include "runtime/config/Config.h"
#include "runtime/net/URLVariables.h"
#include "runtime/net/UrlCoding.h"

namespace lexmoor::test {
namespace {
// Which key each path of the request-encoding table uses.
const std::map<std::string, RequestEncoding::Key (*)()> kPathKeys = {
    {"check?", RequestEncoding::key_check},         {"readscoreNew?", RequestEncoding::key_getScores},
    {"writeresults?", RequestEncoding::key_write},  {"translate", RequestEncoding::key_check},
    {"getChallenges", RequestEncoding::key_check},  {"registerStats", RequestEncoding::key_check},
    {"getStats", RequestEncoding::key_check},       {"readdonations", RequestEncoding::key_check},
    {"writetournamentscore", RequestEncoding::key_check}, {"readtournamentscores", RequestEncoding::key_check},
};

// Cuts "a=1&b=2" into {a, 1} and {b, 2}. pos stays on the "&" between rounds and is moved past it
// at the top, so a leading "&" is skipped too. A piece without "=" becomes a name with an empty
// value, and empty text gives no pairs. Values stay escaped; param() undoes that.
std::vector<std::pair<std::string, std::string>> splitPlainText(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == '&') ++pos;
    auto next = text.find('&', pos);
    std::string piece = text.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
    auto eq = piece.find('=');
    out.emplace_back(piece.substr(0, eq), eq == std::string::npos ? "" : piece.substr(eq + 1));
    if (next == std::string::npos) break;
    pos = next;
  }
  return out;
}
}  // namespace

// When a name occurs twice, the first pair wins.
std::optional<std::string> ScoreServerDouble::Request::param(const std::string& name) const {
  for (const auto& [n, v] : params)
    if (n == name) return rt::UrlCoding::unescape(v);
  return std::nullopt;
}

ScoreServerDouble::ScoreServerDouble() {
  server().Get(".*", [this](const httplib::Request& req, httplib::Response& res) { handle(req, res, false); });
  server().Post(".*", [this](const httplib::Request& req, httplib::Response& res) { handle(req, res, true); });
  start();
}

void ScoreServerDouble::useAsScoreServer() const { rt::Config::instance().set("phpPath", baseAddress()); }

void ScoreServerDouble::answer(const std::string& path, const std::string& body) {
  std::lock_guard lock(mutex_);
  answers_[path] = body;
}

void ScoreServerDouble::fault(const std::string& path, Fault f) {
  std::lock_guard lock(mutex_);
  faults_[path] = f;
}

void ScoreServerDouble::setKey(const std::string& path, const RequestEncoding::Key& key) {
  std::lock_guard lock(mutex_);
  extraKeys_[path] = key;
}

// Takes no lock itself: handle() calls it with mutex_ held, and locking a std::mutex again on the
// same thread is not allowed. extraKeys_ is asked first, so setKey() can override the table. The
// table holds functions, so its keys are fetched at the time of the request.
std::optional<RequestEncoding::Key> ScoreServerDouble::keyFor(const std::string& path) const {
  if (auto it = extraKeys_.find(path); it != extraKeys_.end()) return it->second;
  if (auto it = kPathKeys.find(path); it != kPathKeys.end()) return it->second();
  return std::nullopt;
}

std::vector<ScoreServerDouble::Request> ScoreServerDouble::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

// requests() does the locking and hands over a copy, so this loop runs without the lock.
std::vector<ScoreServerDouble::Request> ScoreServerDouble::requestsTo(const std::string& path) const {
  std::vector<Request> out;
  for (auto& r : requests())
    if (r.path == path) out.push_back(r);
  return out;
}

void ScoreServerDouble::handle(const httplib::Request& req, httplib::Response& res, bool post) {
  Request rec;
  rec.method = post ? "POST" : "GET";
  // The raw target: the GET form puts a bare timestamp first, which no query parser keeps.
  std::string target = req.target.empty() ? req.path : req.target;
  auto q = target.find('?');
  // For "/check?17" q is 6, and six characters from index 1 are "check?"; without a query
  // everything after the slash is taken.
  rec.path = target.substr(1, q == std::string::npos ? std::string::npos : q);  // keeps the "?"
  if (post) {
    auto form = rt::URLVariables::parse(req.body);
    if (form) {
      rec.form = form->pairs();
      rec.timestamp = form->get("timestamp").value_or("");
      rec.cip0 = form->get("cip0").value_or("");
    }
  } else if (q != std::string::npos) {
    std::string query = target.substr(q + 1);
    auto amp = query.find('&');
    rec.timestamp = query.substr(0, amp);
    const std::string marker = "&cip0=";
    // Takes everything up to the end of the query, so cip0 has to come last.
    if (auto at = query.find(marker); at != std::string::npos) rec.cip0 = query.substr(at + marker.size());
  }

  Fault f = Fault::None;
  std::string body;
  {
    std::lock_guard lock(mutex_);
    if (auto key = keyFor(rec.path)) {
      // If this fails, plainText and params stay empty and the request is recorded all the same.
      rec.plainText = RequestEncoding::decrypt(rt::UrlCoding::unescape(rec.cip0), *key);
      if (rec.plainText) rec.params = splitPlainText(*rec.plainText);
    }
    requests_.push_back(rec);
    if (auto it = faults_.find(rec.path); it != faults_.end()) f = it->second;
    // A path without a scripted answer gets an empty body.
    if (auto it = answers_.find(rec.path); it != answers_.end()) body = it->second;
  }

  switch (f) {
    case Fault::Hang:
      // Once the hold ends, the scripted body is still set as the answer.
      holdUntilReleased();
      break;
    case Fault::Status500:
      res.status = 500;
      body = "internal error";
      break;
    case Fault::NotVariables:
      body = "<html><body>Service unavailable</body></html>";
      break;
    case Fault::Oversized:
      body = oversizedBody();
      break;
    case Fault::None:
      break;
  }
  waitWhileAnswersHeld();
  res.set_content(body, "application/x-www-form-urlencoded");
}

}  // namespace lexmoor::test
