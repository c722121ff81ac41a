#pragma once
#include "games/lexmoor/statistics/TextBlock.h"

namespace lexmoor {

// The first challenge of the information screen: the heading, and the value below its last line.
class InfoPart : public TextBlock {
 public:
  InfoPart() : TextBlock("InfoPart") {}
  void refresh() { placeBelowLabel(); }
};

}  // namespace lexmoor
