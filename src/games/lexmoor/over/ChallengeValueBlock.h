#pragma once
#include "games/lexmoor/statistics/TextBlock.h"

namespace lexmoor {

// A further challenge of the information screen: the value alone.
class ChallengeValueBlock : public TextBlock {
 public:
  ChallengeValueBlock() : TextBlock("ChallengeValueBlock") {}
};

}  // namespace lexmoor
