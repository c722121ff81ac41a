/*
 * A theme whose constructor passes its single static value table to fill().
 */
#pragma once
#include "games/lexmoor/themes/ThemeInstance.h"

namespace lexmoor {

class ChristmasEN : public ThemeInstance {
 public:
  ChristmasEN();
  static const ThemeValues& values();
};

}  // namespace lexmoor
