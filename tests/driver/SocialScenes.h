#pragma once
#include <memory>

namespace rt {
class DisplayObjectContainer;
}

namespace lexmoor::scenario {

// Installs the scripted social network with six friends (pictures from a loopback page, two
// of them silhouettes) and starts a score server in this process that the game points at.
void switchSocialOn();
bool socialOn();

// A tournament panel as the high-score dialog shows it, with this week's (or last week's)
// scores of the friends written to the score server first.
std::shared_ptr<rt::DisplayObjectContainer> buildTournamentScene(int width, int height);
std::shared_ptr<rt::DisplayObjectContainer> buildLastWeekScene(int width, int height);
// The challenge confirmation, the score prompt (top 10.1k) and the tournament prompt (first).
std::shared_ptr<rt::DisplayObjectContainer> buildChallengeScene(int width, int height);
std::shared_ptr<rt::DisplayObjectContainer> buildScoreStoryScene(int width, int height);
std::shared_ptr<rt::DisplayObjectContainer> buildTournamentStoryScene(int width, int height);

}  // namespace lexmoor::scenario
