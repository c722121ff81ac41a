/*
 * Converts between UTF-8 text and code points. Decoding reads a lead byte, takes as many
 * continuation bytes as it announces and replaces what does not fit with U+FFFD; encoding appends
 * one code point at a time.
 */
#include "games/lexmoor/Utf8.h"

#include <algorithm>

namespace lexmoor::utf8 {
namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::u32string decode(std::string_view text) {
  std::u32string out;
  decode(text, out);
  return out;
}

void decode(std::string_view text, std::u32string& out) {
  out.clear();
  // Plain ASCII is copied directly. Other bytes cannot take this path, as each would become a
  // character of its own.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    out.assign(text.begin(), text.end());
    return;
  }
  // A byte yields at most one code point, so this is enough for the whole text.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
      c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1, c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, c = lead & 0x07;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= text.size() || !continuation(static_cast<unsigned char>(text[i + k]))) {
        ok = false;
        break;
      }
      // For the bytes C3 A9 the lead gives 3, and 3 shifted by six bits plus 29 hex gives E9, the
      // letter é.
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    if (!ok) {
      out.push_back(kReplacement);
      // Only the lead byte is skipped, so the bytes after it are examined again: E2 82 41 gives
      // two replacements and then "A".
      ++i;
      continue;
    }
    out.push_back(c);
    i += extra + 1;
  }
}

// The number of bytes follows from the size of the value: U+03A3 is below 800 hex and becomes CE
// A3.
void append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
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

std::string encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) append(out, c);
  return out;
}

std::size_t length(std::string_view text) {
  std::size_t n = 0;
  // Counts the bytes that start a character, so "Σα" with four bytes has length 2. It agrees with
  // decode for well-formed text only.
  for (char c : text) n += !continuation(static_cast<unsigned char>(c));
  return n;
}

}  // namespace lexmoor::utf8
