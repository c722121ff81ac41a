#pragma once
#include "games/lexmoor/tools/ToolButton.h"

namespace lexmoor::tools {

// The tool-bar button that opens the new-game question.
class NewGame : public ToolButton {};

}  // namespace lexmoor::tools
