#pragma once

namespace rt {
class Host;
}

namespace lexmoor {

// Puts the program's root on the host's stage. The window and the scenario driver both start
// here, so a scenario runs exactly what a player sees.
void startUp(rt::Host& host);

}  // namespace lexmoor
