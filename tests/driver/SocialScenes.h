#pragma once
#include <memory>

namespace rt {
class DisplayObjectContainer;
}

namespace lexmoor::scenario {

// Installs the scripted social network with six friends (pictures from a loopback page, two
// of them silhouettes), logged in or not (a login then grants the profile and the friends),
// and starts a score server in this process that the game points at. The server's clock
// stands still, and it holds the friends' scores of this week and last week in every
// difficulty, with the player first last week.
void switchSocialOn(bool loggedIn = true);
bool socialOn();
// No event of the scripted social network waits for its frame (true without one).
bool socialQuiet();

// A tournament panel as the high-score dialog shows it, from the scores on the score server.
std::shared_ptr<rt::DisplayObjectContainer> buildTournamentScene(int width, int height);
std::shared_ptr<rt::DisplayObjectContainer> buildLastWeekScene(int width, int height);
// The challenge confirmation, the score prompt (top 10.1k) and the tournament prompt (first).
std::shared_ptr<rt::DisplayObjectContainer> buildChallengeScene(int width, int height);
std::shared_ptr<rt::DisplayObjectContainer> buildScoreStoryScene(int width, int height);
std::shared_ptr<rt::DisplayObjectContainer> buildTournamentStoryScene(int width, int height);

}  // namespace lexmoor::scenario
