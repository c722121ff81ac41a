#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace lexmoor::test {

// A cpp-httplib server on 127.0.0.1 with a port the system picks, stopped in the destructor.
// Handlers that hang wait in holdUntilReleased() and are let go before the server stops.
class LoopbackServer {
 public:
  LoopbackServer();
  virtual ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:PORT/"
  std::string baseAddress() const;
  // After this every connection is refused; the address stays the same.
  void stop();

 protected:
  httplib::Server& server() { return server_; }
  // Call at the end of the derived constructor, once every route is in place.
  void start();
  void holdUntilReleased();
  void releaseHeld();

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex holdMutex_;
  std::condition_variable holdCv_;
  bool released_ = false;
};

// An answer body above the runtime's 1 MiB limit.
std::string oversizedBody();

}  // namespace lexmoor::test
