#pragma once
#include <string>
#include <vector>

namespace lexmoor::test {

struct TournamentPlayer {
  std::string id, name;
};

// Writes a score to the score server's tournament as `who` would, naming `friends`, and waits
// for the answer. The game's own profile and friends are left as they were.
bool writeTournamentScore(const TournamentPlayer& who, const std::vector<TournamentPlayer>& friends, int difficulty,
                          double score, const std::string& time);

}  // namespace lexmoor::test
