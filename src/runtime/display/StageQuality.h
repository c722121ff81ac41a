#pragma once
#include <string>

namespace rt {

// Low draws vector art without anti-aliasing; high and best anti-alias it (best the finest).
enum class StageQuality { Low, High, Best };

StageQuality stageQualityFromName(const std::string& name);  // "low", "high", "best"; others high
const char* stageQualityName(StageQuality quality);

}  // namespace rt
