#include "facebookScore/NewHighScore.h"

namespace lexmoor {

NewHighScore::NewHighScore(Lexmoor& controller) : controller_(controller) { setName("highScore"); }

// Last week's tournament list is loaded by the tournament panel, which is not here yet.
void NewHighScore::loadOldIfPossible() {}

}  // namespace lexmoor
