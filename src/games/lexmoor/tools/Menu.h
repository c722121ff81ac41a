#pragma once
#include "common/ui/buttons/BaseButton.h"

namespace lexmoor::tools {

// The tool-bar button that opens the in-game menu (not the word list).
class Menu : public BaseButton {};

}  // namespace lexmoor::tools
