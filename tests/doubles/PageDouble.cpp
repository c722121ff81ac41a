#include "doubles/PageDouble.h"

namespace lexmoor::test {

PageDouble::PageDouble(Transport transport) : LoopbackServer(transport) {
  server().Get(".*", [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
  server().Post(".*", [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
  start();
}

void PageDouble::page(const std::string& path, const std::string& body, const std::string& contentType) {
  std::lock_guard lock(mutex_);
  scripts_[path] = Script{200, body, contentType, "", false, 0, 0};
}

void PageDouble::redirect(const std::string& path, const std::string& location, int status) {
  std::lock_guard lock(mutex_);
  scripts_[path] = Script{status, "", "text/html", location, false, 0, 0};
}

void PageDouble::oversized(const std::string& path) { page(path, oversizedBody(), "application/octet-stream"); }

void PageDouble::hang(const std::string& path) {
  std::lock_guard lock(mutex_);
  scripts_[path] = Script{200, "", "text/html", "", true, 0, 0};
}

void PageDouble::gate(const std::string& path, int requests) {
  std::lock_guard lock(mutex_);
  scripts_[path].gate = requests;
}

std::vector<PageDouble::Request> PageDouble::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void PageDouble::handle(const httplib::Request& req, httplib::Response& res) {
  std::string target = req.target.empty() ? req.path : req.target;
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
      gateOpened_.wait(lock, [&s] { return s.arrived >= s.gate; });
      script = s;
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
  if (!script.location.empty()) res.set_header("Location", script.location);
  res.set_content(script.body, script.contentType);
}

}  // namespace lexmoor::test
