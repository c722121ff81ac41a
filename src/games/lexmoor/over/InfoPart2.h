#pragma once
#include "games/lexmoor/statistics/TextBlock.h"

namespace lexmoor {

// A further challenge of the information screen: the value alone.
class InfoPart2 : public TextBlock {
 public:
  InfoPart2() : TextBlock("InfoPart2") {}
  void refresh() {}
};

}  // namespace lexmoor
