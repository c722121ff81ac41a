#pragma once
#include <string>
#include <string_view>

namespace rt {

// Character-by-character case mapping: every character maps to exactly one character, so a
// text keeps its length. A character without a single-character counterpart stays as it is
// ("ß" stays "ß"); the Greek final sigma "ς" upper-cases to U+03A2, which lower-cases back to
// "ς", so a word's final sigma survives a round trip. No locale and no context rules.
char32_t toUpperCase(char32_t c);
char32_t toLowerCase(char32_t c);
std::string toUpperCase(std::string_view utf8);
std::string toLowerCase(std::string_view utf8);
std::u32string toUpperCase(std::u32string_view text);
std::u32string toLowerCase(std::u32string_view text);

}  // namespace rt
