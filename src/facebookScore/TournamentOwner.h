#pragma once
#include <optional>
#include <string>

namespace lexmoor {

// What the tournament panels and lists need of the dialog that shows them: the status text
// under its login button, and the place report behind the tournament share prompt.
class TournamentOwner {
 public:
  virtual ~TournamentOwner() = default;
  // nullopt removes the text.
  virtual void setLoginMessage(std::optional<std::string> text) = 0;
  // A last-week list found the player first or second in a tournament not reported before.
  virtual void showTournamentScreen(int place) = 0;
};

}  // namespace lexmoor
