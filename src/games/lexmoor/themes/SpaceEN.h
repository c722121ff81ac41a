/*
 * Supplies the space theme's fixed values; all three screen classes share one set of button art.
 */
#pragma once
#include "games/lexmoor/themes/ThemeInstance.h"

namespace lexmoor {

class SpaceEN : public ThemeInstance {
 public:
  SpaceEN();
  static const ThemeValues& values();
};

}  // namespace lexmoor
