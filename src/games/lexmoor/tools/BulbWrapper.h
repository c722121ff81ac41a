#pragma once
#include "games/lexmoor/tools/ToolButton.h"

namespace lexmoor::tools {

// The tool-bar button that asks the grid for a hint.
class BulbWrapper : public ToolButton {};

}  // namespace lexmoor::tools
