#include "doubles/PageDouble.h"

namespace lexmoor::test {

PageDouble::PageDouble() {
  server().Get(".*", [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
  server().Post(".*", [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
  start();
}

void PageDouble::page(const std::string& path, const std::string& body, const std::string& contentType) {
  std::lock_guard lock(mutex_);
  scripts_[path] = Script{200, body, contentType, "", false};
}

void PageDouble::redirect(const std::string& path, const std::string& location, int status) {
  std::lock_guard lock(mutex_);
  scripts_[path] = Script{status, "", "text/html", location, false};
}

void PageDouble::oversized(const std::string& path) { page(path, oversizedBody(), "application/octet-stream"); }

void PageDouble::hang(const std::string& path) {
  std::lock_guard lock(mutex_);
  scripts_[path] = Script{200, "", "text/html", "", true};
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
    std::lock_guard lock(mutex_);
    requests_.push_back(rec);
    if (auto it = scripts_.find(rec.path); it != scripts_.end()) {
      script = it->second;
      found = true;
    }
  }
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
