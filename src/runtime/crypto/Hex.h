#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "runtime/crypto/Bytes.h"

namespace rt {

// Hexadecimal text: written in lower case, read in either case.
class Hex {
 public:
  static std::string encode(const Bytes& data);
  static std::optional<Bytes> decode(std::string_view text);
};

}  // namespace rt
