#include "games/lexmoor/over/StopwatchAccess.h"

#include "games/lexmoor/Lexmoor.h"

namespace lexmoor {

// The tool bar and its stopwatch arrive with the controller; until then there is nothing to stop.
void StopwatchAccess::pause(Lexmoor&) {}

void StopwatchAccess::resume(Lexmoor&) {}

}  // namespace lexmoor
