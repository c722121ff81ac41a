#pragma once
#include <cstddef>
#include <functional>
#include <string>

struct MHD_Daemon;

namespace lexmoor::server {

struct HttpRequest {
  std::string method;
  std::string path;   // "/check"
  std::string query;  // the raw text after "?", still escaped
  std::string body;
  bool bodyTooLarge = false;
  std::string client;  // the peer's address, for the log
};

struct HttpAnswer {
  int status = 200;
  std::string body;
};

// libmicrohttpd on one address with a pool of threads; the handler runs on those threads,
// several at once. Bodies above the limit are not kept: the handler sees bodyTooLarge.
class HttpServer {
 public:
  using Handler = std::function<HttpAnswer(const HttpRequest&)>;
  struct Limits {
    std::size_t bodyBytes = 64 * 1024;
    unsigned threads = 0;  // 0: four per processor, since a handler may wait for a commit
    unsigned connections = 1000;
    unsigned timeoutSeconds = 10;
  };

  HttpServer(Handler handler, Limits limits);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // address: a numeric IPv4 or IPv6 address; port 0 lets the system pick. False with a reason
  // when it cannot listen.
  bool start(const std::string& address, int port, std::string& error);
  void stop();
  // The port it listens on, once started.
  int port() const { return port_; }

  const Handler& handler() const { return handler_; }
  const Limits& limits() const { return limits_; }

 private:
  Handler handler_;
  Limits limits_;
  MHD_Daemon* daemon_ = nullptr;
  int port_ = 0;
};

}  // namespace lexmoor::server
