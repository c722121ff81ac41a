/*
 * Runs an HTTP or HTTPS server on a thread of its own and lets a test keep its handlers waiting.
 * The flags stopping_ and answersHeld_ share one mutex and one condition variable; stopping_ ends
 * both kinds of wait and is not set back, so a stopped server is not meant to start again.
 */
#include "doubles/LoopbackServer.h"

#include <stdexcept>

#include "runtime/net/HttpClient.h"

namespace lexmoor::test {

LoopbackServer::LoopbackServer(Transport transport) : tls_(transport == Transport::Tls) {
  if (tls_) {
    const std::string folder = LEXMOOR_SOURCE_DIR "/tests/data/tls/";
    server_ = std::make_unique<httplib::SSLServer>((folder + "loopback-cert.pem").c_str(),
                                                   (folder + "loopback-key.pem").c_str());
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
}

LoopbackServer::~LoopbackServer() { stop(); }

void LoopbackServer::start() {
  // One request per connection: a kept-alive socket would hold stop() until its read time-out.
  server_->set_keep_alive_max_count(1);
  // Bound on the caller's thread, so port_ is set before the listening thread starts and a failure
  // is thrown to the caller.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("test double: cannot bind to 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() does nothing to a server that has not begun listening yet, so wait for it.
  while (!server_->is_running()) std::this_thread::yield();
}

std::string LoopbackServer::baseAddress() const {
  return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + "/";
}

void LoopbackServer::stop() {
  {
    std::lock_guard lock(holdMutex_);
    stopping_ = true;
  }
  // Waiting handlers are let go first; otherwise the join below could wait for them without end.
  holdCv_.notify_all();
  server_->stop();
  // No longer joinable after an earlier stop(), so the destructor can call it again.
  if (thread_.joinable()) thread_.join();
}

void LoopbackServer::holdUntilReleased() {
  std::unique_lock lock(holdMutex_);
  holdCv_.wait(lock, [this] { return stopping_; });
}

void LoopbackServer::holdAnswers() {
  std::lock_guard lock(holdMutex_);
  answersHeld_ = true;
}

void LoopbackServer::releaseAnswers() {
  {
    std::lock_guard lock(holdMutex_);
    answersHeld_ = false;
  }
  holdCv_.notify_all();
}

void LoopbackServer::waitWhileAnswersHeld() {
  std::unique_lock lock(holdMutex_);
  // stopping_ counts here too, so stop() gets through while answers are held.
  holdCv_.wait(lock, [this] { return stopping_ || !answersHeld_; });
}

std::string oversizedBody() { return std::string(rt::HttpClient::kMaxBodyBytes + 4096, 'x'); }

}  // namespace lexmoor::test
