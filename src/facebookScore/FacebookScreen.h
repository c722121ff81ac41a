#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace lexmoor {

// The weekly friends' tournament panel and the player's social identity.
class FacebookScreen {
 public:
  // The logged-in player [id, name, ...], null while no profile is known.
  static inline nlohmann::json me;
  // [id, name] per friend, null until the first friends answer of the run.
  static inline nlohmann::json friends;

  // A finished puzzle's score for this week's list of that difficulty; the panel sends it or
  // keeps it until the player's profile is known.
  void addScore(int difficulty, double score, const std::string& time) {
    (void)difficulty, (void)score, (void)time;  // the tournament lists are not here yet
  }
};

}  // namespace lexmoor
