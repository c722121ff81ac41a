#pragma once
#include <string>
#include <string_view>

namespace lexmoor::utf8 {

// Word forms travel as UTF-8 text; the generator and the preparation work on code points.
// Malformed bytes decode to U+FFFD, so a damaged word never stops a puzzle.
std::u32string decode(std::string_view text);
void decode(std::string_view text, std::u32string& out);  // reuses out's storage
std::string encode(std::u32string_view text);
void append(std::string& out, char32_t c);
std::size_t length(std::string_view text);  // in code points

}  // namespace lexmoor::utf8
