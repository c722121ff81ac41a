/*
 * Holds a theme's look as constant data that the constructor passes to fill().
 */
#pragma once
#include "games/lexmoor/themes/ThemeInstance.h"

namespace lexmoor {

class MayaEN : public ThemeInstance {
 public:
  MayaEN();
  static const ThemeValues& values();
};

}  // namespace lexmoor
