#pragma once
#include <string>
#include <string_view>

namespace rt {

// Percent coding of bytes. escape() keeps only ASCII letters and digits and writes every other
// byte as %XX (upper-case hex), so "+", "/" and "=" can never be mistaken for form syntax.
class UrlCoding {
 public:
  static std::string escape(std::string_view bytes);
  // %XX becomes its byte; a malformed escape is kept as it stands. With plusIsSpace (form
  // bodies) a "+" becomes a space.
  static std::string unescape(std::string_view text, bool plusIsSpace = false);
};

}  // namespace rt
