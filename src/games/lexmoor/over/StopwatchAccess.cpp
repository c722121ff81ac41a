/*
 * Forwards pause and resume to the timer held by the tool bar; without a tool bar or a timer both
 * calls do nothing.
 */
#include "games/lexmoor/over/StopwatchAccess.h"

#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/tools/StopWatchWrapper.h"
#include "games/lexmoor/tools/ToolPanel.h"

namespace lexmoor {

void StopwatchAccess::pause(Lexmoor& sp) {
  if (auto tools = sp.myTools(); tools && tools->timer()) tools->timer()->stopTimer2();
}

void StopwatchAccess::resume(Lexmoor& sp) {
  if (auto tools = sp.myTools(); tools && tools->timer()) tools->timer()->continueTimer();
}

}  // namespace lexmoor
