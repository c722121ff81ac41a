#pragma once
#include <optional>
#include <string>

namespace lexmoor {

// The high-score page and the score server's handshake.
class RegHighScore {
 public:
  // The identifier the handshake yields; none until a handshake (or a saved one) gave it.
  static inline std::optional<std::string> ip;
};

}  // namespace lexmoor
