#pragma once
#include "games/lexmoor/tools/ToolButton.h"

namespace lexmoor::tools {

// The tool-bar button that opens the in-game menu (not the word list).
class Menu : public ToolButton {};

}  // namespace lexmoor::tools
