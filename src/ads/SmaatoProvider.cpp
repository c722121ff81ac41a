#include "ads/SmaatoProvider.h"

namespace lexmoor {

std::optional<std::string> SmaatoProvider::countryCode = "non";

}  // namespace lexmoor
