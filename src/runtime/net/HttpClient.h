#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/net/URLRequest.h"

namespace rt {

struct HttpResponse {
  enum class Outcome { Ok, IoError, SecurityError };
  Outcome outcome = Outcome::IoError;
  long status = 0;  // 0 when no HTTP answer arrived
  std::string body;
  std::string finalUrl;
  std::string error;  // for the trace; empty when ok
};

// The one libcurl multi handle. Transfers run without blocking and are polled from the
// scheduler, so their completions arrive on the main loop between frames like everything else.
class HttpClient {
 public:
  static constexpr std::size_t kMaxBodyBytes = 1 << 20;
  static constexpr long kMaxRedirects = 10;
  static constexpr const char* kUserAgent = "lexmoor/1.0";

  using Done = std::function<void(const HttpResponse&)>;
  using TransferId = std::uint64_t;

  static HttpClient& instance();
  ~HttpClient();

  TransferId start(const URLRequest& request, Done done);
  void cancel(TransferId id);
  std::size_t activeTransfers() const { return transfers_.size(); }

  // Blocks up to ms for network activity; lets tests wait for a loopback double without spinning.
  void waitForActivity(int ms);

 private:
  struct Transfer;
  HttpClient();
  void ensurePoller();
  void poll();
  static size_t collect(char* data, size_t size, size_t count, void* user);

  void* multi_ = nullptr;
  std::map<TransferId, std::unique_ptr<Transfer>> transfers_;
  std::set<TransferId> finishing_;
  TransferId nextId_ = 0;
  std::uint64_t pollerGeneration_ = 0;
};

}  // namespace rt
