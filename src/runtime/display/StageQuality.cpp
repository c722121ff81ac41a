/*
 * Converts between quality settings and their names; matching is case-sensitive, so "LOW", like
 * any unknown name, gives High.
 */
#include "runtime/display/StageQuality.h"

namespace rt {

StageQuality stageQualityFromName(const std::string& name) {
  if (name == "low") return StageQuality::Low;
  if (name == "best") return StageQuality::Best;
  return StageQuality::High;
}

const char* stageQualityName(StageQuality quality) {
  switch (quality) {
    case StageQuality::Low: return "low";
    case StageQuality::Best: return "best";
    default: return "high";
  }
}

}  // namespace rt
