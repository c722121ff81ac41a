/*
 * Serves scripted answers over a loopback web server, with GET and POST going through the same
 * handler. The setup methods store a Script per path; handle() records the request, copies the
 * matching Script under mutex_ and builds the answer from the copy with the lock released. A test
 * can therefore change scripts or read requests() while an answer is held back.
 */
#include "doubles/PageDouble.h"

#include "runtime/net/UrlCoding.h"

namespace lexmoor::test {

PageDouble::PageDouble(Transport transport) : LoopbackServer(transport) {
  server().Get(".*", [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
  server().Post(".*", [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
  start();
}

void PageDouble::page(const std::string& path, const std::string& body, const std::string& contentType) {
  std::lock_guard lock(mutex_);
  Script s;
  s.body = body;
  s.contentType = contentType;
  // Replaces the whole Script, so an earlier gate, redirect or request count of this path is lost;
  // call gate() after this.
  scripts_[path] = s;
}

void PageDouble::pages(const std::string& path, std::vector<std::string> bodies, const std::string& contentType) {
  std::lock_guard lock(mutex_);
  Script s;
  s.contentType = contentType;
  s.bodies = std::move(bodies);
  scripts_[path] = s;
}

void PageDouble::redirect(const std::string& path, const std::string& location, int status) {
  std::lock_guard lock(mutex_);
  Script s;
  s.status = status;
  s.location = location;
  scripts_[path] = s;
}

void PageDouble::redirectWithUserAgent(const std::string& path, const std::string& before, const std::string& after) {
  std::lock_guard lock(mutex_);
  Script s;
  s.status = 302;
  s.location = before;
  s.afterAgent = after;
  s.withAgent = true;
  scripts_[path] = s;
}

void PageDouble::oversized(const std::string& path) { page(path, oversizedBody(), "application/octet-stream"); }

void PageDouble::hang(const std::string& path) {
  std::lock_guard lock(mutex_);
  Script s;
  s.hang = true;
  scripts_[path] = s;
}

// Changes the existing Script and keeps its body; a path without one gets a default Script, which
// answers 200 with an empty body.
void PageDouble::gate(const std::string& path, int requests) {
  std::lock_guard lock(mutex_);
  scripts_[path].gate = requests;
}

std::vector<PageDouble::Request> PageDouble::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<PageDouble::Request> PageDouble::requestsTo(const std::string& path) const {
  std::vector<Request> out;
  for (auto& r : requests())
    if (r.path == path) out.push_back(r);
  return out;
}

void PageDouble::handle(const httplib::Request& req, httplib::Response& res) {
  std::string target = req.target.empty() ? req.path : req.target;
  // Without a "?" q is npos, so substr(0, q) takes the whole target and the query stays empty.
  auto q = target.find('?');
  Request rec{target.substr(0, q), q == std::string::npos ? "" : target.substr(q + 1),
              req.get_header_value("User-Agent")};
  Script script;
  bool found = false;
  {
    std::unique_lock lock(mutex_);
    requests_.push_back(rec);
    if (auto it = scripts_.find(rec.path); it != scripts_.end()) {
      auto& s = it->second;
      ++s.arrived;
      gateOpened_.notify_all();
      // Waiting releases mutex_, so further requests can come in and raise arrived; the default
      // gate of 0 is met at once.
      gateOpened_.wait(lock, [&s] { return s.arrived >= s.gate; });
      script = s;
      // With two bodies and no gate, request 1 takes index 0 and request 2 index 1; request 3
      // stays at index 1, as min(3, 2) - 1 = 1.
      if (!s.bodies.empty()) script.body = s.bodies[std::min<std::size_t>(s.arrived, s.bodies.size()) - 1];
      found = true;
    }
  }
  waitWhileAnswersHeld();
  if (!found) {
    res.status = 404;
    res.set_content("not found", "text/plain");
    return;
  }
  if (script.hang) holdUntilReleased();
  res.status = script.status;
  if (script.withAgent) script.location += rt::UrlCoding::escape(rec.userAgent) + script.afterAgent;
  if (!script.location.empty()) res.set_header("Location", script.location);
  res.set_content(script.body, script.contentType);
}

}  // namespace lexmoor::test
