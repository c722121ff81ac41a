#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "doubles/LoopbackServer.h"

namespace lexmoor::test {

// Plain pages for the ad service, the IP lookups and the hidden web view: scripted bodies and
// redirects by path (without the query); anything else is a 404. Records every request.
class PageDouble : public LoopbackServer {
 public:
  struct Request {
    std::string path;
    std::string query;
    std::string userAgent;
  };

  explicit PageDouble(Transport transport = Transport::Plain);
  // Stops first: a request still arriving must not meet the members half destroyed.
  ~PageDouble() override { stop(); }

  void page(const std::string& path, const std::string& body, const std::string& contentType = "text/html");
  // One body per request in turn; the last one answers every request after it.
  void pages(const std::string& path, std::vector<std::string> bodies, const std::string& contentType = "text/html");
  void redirect(const std::string& path, const std::string& location, int status = 302);
  // Redirects to before + the request's User-Agent, every byte but letters and digits as %XX,
  // + after: how the score server's redirect.html hands the web view its agent.
  void redirectWithUserAgent(const std::string& path, const std::string& before, const std::string& after);
  // A body above the runtime's size limit.
  void oversized(const std::string& path);
  // The answer never comes (until the double stops).
  void hang(const std::string& path);

  // Answers to path wait until that many requests for it have come in, so they leave together.
  void gate(const std::string& path, int requests);

  std::vector<Request> requests() const;
  std::vector<Request> requestsTo(const std::string& path) const;

 private:
  struct Script {
    int status = 200;
    std::string body;
    std::string contentType = "text/html";
    std::string location;
    std::string afterAgent;
    bool withAgent = false;
    bool hang = false;
    int gate = 0;
    int arrived = 0;
    std::vector<std::string> bodies;
  };
  void handle(const httplib::Request& req, httplib::Response& res);

  mutable std::mutex mutex_;
  std::condition_variable gateOpened_;
  std::map<std::string, Script> scripts_;
  std::vector<Request> requests_;
};

}  // namespace lexmoor::test
