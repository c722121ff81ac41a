#pragma once
#include <memory>
#include <span>
#include <string>

#include "games/lexmoor/themes/ThemeValues.h"

namespace lexmoor {

class ThemeInstance;

// The thirteen themes in index order "0" .. "12".
struct ThemeEntry {
  const char* keyName;        // "Jungle": the settings' key table uses "Jungle-de" and so on
  const char* englishLabel;   // "Jungle"
  const ThemeValues& (*values)();
  std::shared_ptr<ThemeInstance> (*make)();
};

std::span<const ThemeEntry> themeCatalogue();

}  // namespace lexmoor
