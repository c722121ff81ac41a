/*
 * Supplies the soccer theme's fixed values, loaded by its constructor, with a whistle for success.
 */
#pragma once
#include "games/lexmoor/themes/ThemeInstance.h"

namespace lexmoor {

class SoccerEN : public ThemeInstance {
 public:
  SoccerEN();
  static const ThemeValues& values();
};

}  // namespace lexmoor
