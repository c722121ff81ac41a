#pragma once
#include "common/ui/buttons/BaseButton.h"

namespace lexmoor::tools {

// The tool-bar button that opens the new-game question.
class NewGame : public BaseButton {};

}  // namespace lexmoor::tools
