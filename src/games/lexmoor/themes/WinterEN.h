/*
 * Supplies the winter theme's fixed values; its background stays unflattened art.
 */
#pragma once
#include "games/lexmoor/themes/ThemeInstance.h"

namespace lexmoor {

class WinterEN : public ThemeInstance {
 public:
  WinterEN();
  static const ThemeValues& values();
};

}  // namespace lexmoor
