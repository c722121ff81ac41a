#pragma once
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace lexmoor {

// The settings screen's texts: per interface code, 22 entries, each a text or an array of texts.
const std::map<std::string, nlohmann::json>& settingsDialogTexts();

}  // namespace lexmoor
