#pragma once
#include "games/lexmoor/statistics/TextBlock.h"

namespace lexmoor {

// A chart's title: the rule under it follows the title's last line; an empty title is 10 high.
class StasiPart2 : public TextBlock {
 public:
  StasiPart2() : TextBlock("StasiPart2") {}
  void refresh() { hasText_ = placeBelowLabel(); }
  double blockHeight() const { return hasText_ ? TextBlock::blockHeight() : 10; }

 private:
  bool hasText_ = true;
};

}  // namespace lexmoor
