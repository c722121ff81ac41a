/*
 * Converts between UTF-8 and code points. Decoding and counting both go through decodeAt(), so
 * codePointCount() equals the length of what decodeUtf8() returns, malformed input included;
 * encoding goes through appendUtf8().
 */
#include "runtime/text/Utf8.h"

#include <algorithm>

namespace rt {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one character at text[i], advancing i; invalid or overlong sequences give U+FFFD.
char32_t decodeAt(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t c = 0;
  char32_t min = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, c = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, c = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, c = lead & 0x07, min = 0x10000;
  } else {
    return kReplacement;
  }
  // A separate cursor leaves i just behind the lead byte on failure. The bytes E2 82 41 thus give
  // U+FFFD twice and then 'A', and the letter is not swallowed.
  std::size_t j = i;
  for (int k = 0; k < extra; ++k, ++j) {
    if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) return kReplacement;
    c = (c << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
  }
  // min is the smallest value that needs this many bytes: C0 80 would decode to 0, below 0x80, and
  // is refused as overlong.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
  i = j;
  return c;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  decodeUtf8(text, out);
  return out;
}

void decodeUtf8(std::string_view text, std::u32string& out) {
  out.clear();
  // No character takes less than one byte, so the byte count is always room enough.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) out.push_back(decodeAt(text, i));
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    // The lead byte carries the top bits and each following byte six more: 0xE9 becomes C3 A9.
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string encodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) appendUtf8(out, c);
  return out;
}

std::size_t codePointCount(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++n) decodeAt(text, i);
  return n;
}

std::string reversedUtf8(std::string_view text) {
  std::u32string chars = decodeUtf8(text);
  std::reverse(chars.begin(), chars.end());
  return encodeUtf8(chars);
}

}  // namespace rt
