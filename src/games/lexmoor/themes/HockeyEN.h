/*
 * A theme without behaviour of its own: construction fills it from a static table.
 */
#pragma once
#include "games/lexmoor/themes/ThemeInstance.h"

namespace lexmoor {

class HockeyEN : public ThemeInstance {
 public:
  HockeyEN();
  static const ThemeValues& values();
};

}  // namespace lexmoor
