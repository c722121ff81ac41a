/*
 * Sends a tournament score under a chosen identity by swapping FacebookScreen's static profile and
 * friends for as long as the request is being built.
 */
#include "doubles/TournamentScores.h"

#include <nlohmann/json.hpp>

#include "doubles/NetworkPump.h"
#include "facebookScore/FacebookScreen.h"
#include "facebookScore/FacebookScrollScreen.h"
#include "games/lexmoor/RequestEncoding.h"
#include "games/lexmoor/ScoreServerRequest.h"

namespace lexmoor::test {

bool writeTournamentScore(const TournamentPlayer& who, const std::vector<TournamentPlayer>& friends, int difficulty,
                          double score, const std::string& time) {
  nlohmann::json me = FacebookScreen::me, known = FacebookScreen::friends;
  FacebookScreen::me = nlohmann::json::array({who.id, who.name});
  FacebookScreen::friends = nlohmann::json::array();
  for (const auto& f : friends) FacebookScreen::friends.push_back(nlohmann::json::array({f.id, f.name}));
  ScoreServerRequest request("writetournamentscore", FacebookScrollScreen::writeText(difficulty, score, time),
                             RequestEncoding::key_check());
  // The text is already composed here, so the game's own values can return before the pump below
  // runs anything else.
  FacebookScreen::me = me, FacebookScreen::friends = known;
  bool done = false, answered = false;
  request.onOutcome([&] { done = answered = true; }, [&] { done = true; }, [&] { done = true; });
  request.send();
  // False when the request fails as well as when the guard runs out.
  return pumpUntil([&] { return done; }) && answered;
}

}  // namespace lexmoor::test
