#pragma once
#include <nlohmann/json.hpp>

namespace lexmoor {

class LexmoorMain;

// What a scenario needs to know of the running game: screen state and class, the letters, the
// words with their places in word-list order, what is found, the stopwatch, the hints, and which
// screens stand on the display.
nlohmann::json gameDump(const LexmoorMain& root);

}  // namespace lexmoor
