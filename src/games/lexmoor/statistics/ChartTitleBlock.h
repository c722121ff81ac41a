#pragma once
#include "games/lexmoor/statistics/TextBlock.h"

namespace lexmoor {

// A chart's title: the rule under it follows the title's last line; an empty title is 10 high.
class ChartTitleBlock : public TextBlock {
 public:
  ChartTitleBlock() : TextBlock("ChartTitleBlock") {}
  void refresh() { hasText_ = placeBelowLabel(); }
  double blockHeight() const { return hasText_ ? TextBlock::blockHeight() : 10; }

 private:
  bool hasText_ = true;
};

}  // namespace lexmoor
