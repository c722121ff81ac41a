#pragma once
#include "facebookScore/HiscoreLine.h"

namespace lexmoor {

// The banner with the player's own entry that lies over a high-score list; touches pass through.
class HiscoreElementMarked : public HiscoreLine {
 public:
  HiscoreElementMarked();
  // [name, score, time, position from 0, country code?], or null to hide the banner.
  void setLastHighscore(const nlohmann::json& entry);
};

}  // namespace lexmoor
