#pragma once
#include <optional>
#include <string>
#include <vector>

#include "facebookScore/TournamentOwner.h"

namespace lexmoor::test {

// What the tournament told its dialog: login-panel texts ("-" for a removed one) and places.
struct RecordingOwner : TournamentOwner {
  std::vector<std::string> messages;
  std::vector<int> places;
  void setLoginMessage(std::optional<std::string> text) override { messages.push_back(text.value_or("-")); }
  void showTournamentScreen(int place) override { places.push_back(place); }
};

}  // namespace lexmoor::test
