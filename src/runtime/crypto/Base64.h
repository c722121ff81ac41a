#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "runtime/crypto/Bytes.h"

namespace rt {

// Standard Base64 (RFC 4648) with "=" fill and no line breaks.
class Base64 {
 public:
  static std::string encode(const Bytes& data);
  // Empty on any character outside the alphabet or a broken fill.
  static std::optional<Bytes> decode(std::string_view text);
};

}  // namespace rt
