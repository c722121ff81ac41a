#pragma once

namespace lexmoor {

class Lexmoor;

// The screens' way to the game's one stopwatch: each asks only when the tool bar has one.
struct StopwatchAccess {
  // Pauses it, keeping the elapsed time.
  static void pause(Lexmoor& sp);
  // Runs it on from the kept time (nothing for a finished puzzle or a running stopwatch).
  static void resume(Lexmoor& sp);
};

}  // namespace lexmoor
