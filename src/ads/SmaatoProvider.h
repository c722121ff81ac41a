#pragma once
#include <optional>
#include <string>

namespace lexmoor {

// The banner provider. For now only its country code, which the score lists send with every
// score: "non" until the start-up copies the device bridge's answer in.
class SmaatoProvider {
 public:
  static std::optional<std::string> countryCode;
};

}  // namespace lexmoor
