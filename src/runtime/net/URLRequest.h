#pragma once
#include <string>

#include "runtime/net/URLVariables.h"

namespace rt {

// What to fetch. A GET appends data (when not empty) to the address's query; a POST sends it
// as an application/x-www-form-urlencoded body.
struct URLRequest {
  enum class Method { Get, Post };

  URLRequest() = default;
  explicit URLRequest(std::string url, Method method = Method::Get) : url(std::move(url)), method(method) {}

  std::string url;
  Method method = Method::Get;
  URLVariables data;
  std::string userAgent;  // empty: the game's own
  double timeoutMs = 0;   // 0: the httpTimeoutMs setting
};

}  // namespace rt
