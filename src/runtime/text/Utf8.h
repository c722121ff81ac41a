#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// Words and labels travel as UTF-8; letters are counted and compared as code points.
// Malformed bytes decode to U+FFFD, one per byte, so nothing is silently lost.
std::u32string decodeUtf8(std::string_view text);
void decodeUtf8(std::string_view text, std::u32string& out);  // reuses out's storage
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);
std::size_t codePointCount(std::string_view text);
// The characters in reverse order, for right-to-left texts shown in a left-to-right field.
std::string reversedUtf8(std::string_view text);

}  // namespace rt
