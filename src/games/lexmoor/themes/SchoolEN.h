/*
 * Supplies the chalkboard theme's fixed values, loaded by its constructor; the background is
 * flattened.
 */
#pragma once
#include "games/lexmoor/themes/ThemeInstance.h"

namespace lexmoor {

class SchoolEN : public ThemeInstance {
 public:
  SchoolEN();
  static const ThemeValues& values();
};

}  // namespace lexmoor
