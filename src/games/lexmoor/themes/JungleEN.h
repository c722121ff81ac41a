/*
 * Describes a theme by one shared table, built on first use and given to fill().
 */
#pragma once
#include "games/lexmoor/themes/ThemeInstance.h"

namespace lexmoor {

class JungleEN : public ThemeInstance {
 public:
  JungleEN();
  static const ThemeValues& values();
};

}  // namespace lexmoor
