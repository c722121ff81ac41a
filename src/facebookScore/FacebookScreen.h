#pragma once
#include <nlohmann/json.hpp>

namespace lexmoor {

// The weekly friends' tournament panel and the player's social identity.
class FacebookScreen {
 public:
  // The logged-in player [id, name, ...], null while no profile is known.
  static inline nlohmann::json me;
  // [id, name] per friend, null until the first friends answer of the run.
  static inline nlohmann::json friends;
};

}  // namespace lexmoor
