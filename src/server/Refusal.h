#pragma once
#include <stdexcept>
#include <string>

namespace lexmoor::server {

// A request the server will not serve: answered with the HTTP status and logged with the
// reason, which names fields but never their values.
class Refusal : public std::runtime_error {
 public:
  Refusal(int status, const std::string& reason) : std::runtime_error(reason), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

}  // namespace lexmoor::server
