/*
 * Provides a theme's colours, fonts and layouts from one static table given to fill().
 */
#pragma once
#include "games/lexmoor/themes/ThemeInstance.h"

namespace lexmoor {

class BeachEN : public ThemeInstance {
 public:
  BeachEN();
  static const ThemeValues& values();
};

}  // namespace lexmoor
