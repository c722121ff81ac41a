/*
 * Defines a theme purely by values, which the constructor hands to fill().
 */
#pragma once
#include "games/lexmoor/themes/ThemeInstance.h"

namespace lexmoor {

class CoralEN : public ThemeInstance {
 public:
  CoralEN();
  static const ThemeValues& values();
};

}  // namespace lexmoor
