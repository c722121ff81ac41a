/*
 * Supplies the swimming theme's fixed values, which the constructor loads into inherited tables.
 */
#pragma once
#include "games/lexmoor/themes/ThemeInstance.h"

namespace lexmoor {

class PoolEN : public ThemeInstance {
 public:
  PoolEN();
  static const ThemeValues& values();
};

}  // namespace lexmoor
