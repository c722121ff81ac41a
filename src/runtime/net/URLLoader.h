#pragma once
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/URLRequest.h"

namespace rt {

// Loads one address as text. Dispatches "httpStatus" (data: {"status": n}) when an HTTP
// answer arrived, then "complete" for a 2xx/3xx answer, "ioError" for a failed connection,
// a time-out, an oversized body or a 4xx/5xx answer, or "securityError" for a TLS failure.
// Error events carry {"text": reason}. All of them arrive on the main loop.
class URLLoader : public EventDispatcher {
 public:
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* IO_ERROR = "ioError";
  static constexpr const char* SECURITY_ERROR = "securityError";
  static constexpr const char* HTTP_STATUS = "httpStatus";

  URLLoader() = default;
  ~URLLoader() override { close(); }

  // A load under way is dropped first.
  void load(const URLRequest& request);
  void close();
  bool loading() const { return transfer_ != 0; }

  const std::string& data() const { return data_; }
  long status() const { return status_; }
  const std::string& finalUrl() const { return finalUrl_; }

 private:
  void finish(const HttpResponse& response);

  HttpClient::TransferId transfer_ = 0;
  std::string data_;
  long status_ = 0;
  std::string finalUrl_;
};

}  // namespace rt
