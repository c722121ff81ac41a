/*
 * Sets up a theme from a static table with one layout for each screen class.
 */
#pragma once
#include "games/lexmoor/themes/ThemeInstance.h"

namespace lexmoor {

class OktoberfestEN : public ThemeInstance {
 public:
  OktoberfestEN();
  static const ThemeValues& values();
};

}  // namespace lexmoor
