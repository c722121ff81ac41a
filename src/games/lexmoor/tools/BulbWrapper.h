#pragma once
#include "common/ui/buttons/BaseButton.h"

namespace lexmoor::tools {

// The tool-bar button that asks the grid for a hint.
class BulbWrapper : public BaseButton {};

}  // namespace lexmoor::tools
