#pragma once
#include <string>
#include <string_view>

namespace lexmoor {

// The old browser escape of 16-bit characters that the ad service expects: letters, digits and
// @*_+-./ stay; any other character below 256 becomes %XX, any higher one %uXXXX (upper-case
// hex). unescape undoes both forms and leaves everything else, a lone "%" and "+" included.
class ClassicEscape {
 public:
  static std::string escape(std::u16string_view text);
  static std::u16string unescape(std::u16string_view text);

  // UTF-8 to 16-bit characters; bytes that are not UTF-8 are taken one character each.
  static std::u16string fromUtf8(std::string_view text);
  static std::string toUtf8(std::u16string_view text);
};

}  // namespace lexmoor
