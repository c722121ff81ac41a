#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

namespace lexmoor::test {

// A cpp-httplib server on 127.0.0.1 with a port the system picks, stopped in the destructor.
// Handlers that hang wait in holdUntilReleased() and are let go before the server stops.
// With Tls it speaks HTTPS with a self-signed certificate that nothing trusts.
// holdAnswers() keeps every answer back until releaseAnswers(), so a test can look at what the
// game shows while it waits without racing a loopback answer that lands within the frame.
class LoopbackServer {
 public:
  enum class Transport { Plain, Tls };
  explicit LoopbackServer(Transport transport = Transport::Plain);
  virtual ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:PORT/" or "https://..."
  std::string baseAddress() const;
  // After this every connection is refused; the address stays the same.
  void stop();
  void holdAnswers();
  void releaseAnswers();

 protected:
  httplib::Server& server() { return *server_; }
  // Call at the end of the derived constructor, once every route is in place.
  void start();
  void holdUntilReleased();
  // Handlers call this once the request is recorded, before they answer.
  void waitWhileAnswersHeld();

 private:
  std::unique_ptr<httplib::Server> server_;
  bool tls_;
  std::thread thread_;
  int port_ = 0;
  std::mutex holdMutex_;
  std::condition_variable holdCv_;
  bool stopping_ = false;
  bool answersHeld_ = false;
};

// An answer body above the runtime's 1 MiB limit.
std::string oversizedBody();

}  // namespace lexmoor::test
