#pragma once
#include <string>
#include <string_view>

namespace rt {

class Md5 {
 public:
  // RFC 1321 digest of the bytes of text, as 32 lower-case hex digits.
  static std::string hex(std::string_view text);
};

}  // namespace rt
