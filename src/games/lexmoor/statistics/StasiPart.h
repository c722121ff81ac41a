#pragma once
#include "games/lexmoor/statistics/TextBlock.h"

namespace lexmoor {

// A figure of the statistics: its label and, just below the label's last line, its value.
class StasiPart : public TextBlock {
 public:
  StasiPart() : TextBlock("StasiPart") {}
  void refresh() { placeBelowLabel(); }
};

}  // namespace lexmoor
