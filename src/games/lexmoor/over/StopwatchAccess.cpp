#include "games/lexmoor/over/StopwatchAccess.h"

#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/tools/StopWatchWrapper.h"
#include "games/lexmoor/tools/ToolPanel.h"

namespace lexmoor {

namespace {
StopWatchWrapper* stopwatch(Lexmoor& sp) {
  auto tools = sp.myTools();
  return tools ? tools->timer().get() : nullptr;
}
}  // namespace

void StopwatchAccess::pause(Lexmoor& sp) {
  if (auto* watch = stopwatch(sp)) watch->stopTimer2();
}

void StopwatchAccess::resume(Lexmoor& sp) {
  if (auto* watch = stopwatch(sp)) watch->continueTimer();
}

}  // namespace lexmoor
