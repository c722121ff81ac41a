/*
 * Declares a ThemeInstance subclass whose static values() needs no instance.
 */
#pragma once
#include "games/lexmoor/themes/ThemeInstance.h"

namespace lexmoor {

class PirateEN : public ThemeInstance {
 public:
  PirateEN();
  static const ThemeValues& values();
};

}  // namespace lexmoor
