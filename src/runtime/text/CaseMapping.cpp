/*
 * Maps text to upper or lower case one code point at a time. ASCII is computed directly; other
 * characters are looked up in range tables through mapWith. The UTF-8 overloads decode, map and
 * encode again, while the UTF-32 ones change a copy in place.
 */
#include "runtime/text/CaseMapping.h"

#include <algorithm>
#include <span>

#include "runtime/text/CaseTables.h"
#include "runtime/text/Utf8.h"

namespace rt {
namespace {

char32_t mapWith(std::span<const detail::CaseRange> ranges, char32_t c) {
  // Finds the first range starting after c, so the one before it is the only candidate. The ranges
  // must be sorted by start and must not overlap.
  auto it = std::upper_bound(ranges.begin(), ranges.end(), c,
                             [](char32_t v, const detail::CaseRange& r) { return v < r.start; });
  if (it == ranges.begin()) return c;
  const auto& r = *(it - 1);
  // With start 0x100, stride 2 and delta 1, 0x102 becomes 0x103, while 0x103 is off the stride and
  // stays.
  if (c > r.end || (c - r.start) % static_cast<char32_t>(r.stride) != 0) return c;
  return static_cast<char32_t>(static_cast<int>(c) + r.delta);
}

char32_t upper(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
  return mapWith(detail::upperRanges, c);
}

char32_t lower(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  return mapWith(detail::lowerRanges, c);
}

template <char32_t (*Map)(char32_t)>
std::u32string mapAll(std::u32string_view text) {
  std::u32string out(text);
  for (auto& c : out) c = Map(c);
  return out;
}

template <char32_t (*Map)(char32_t)>
std::string mapAllUtf8(std::string_view utf8) {
  std::string out;
  // Only an estimate, as a mapped character can need a different number of bytes.
  out.reserve(utf8.size());
  for (char32_t c : decodeUtf8(utf8)) appendUtf8(out, Map(c));
  return out;
}

}  // namespace

char32_t toUpperCase(char32_t c) { return upper(c); }
char32_t toLowerCase(char32_t c) { return lower(c); }
std::u32string toUpperCase(std::u32string_view text) { return mapAll<upper>(text); }
std::u32string toLowerCase(std::u32string_view text) { return mapAll<lower>(text); }
std::string toUpperCase(std::string_view utf8) { return mapAllUtf8<upper>(utf8); }
std::string toLowerCase(std::string_view utf8) { return mapAllUtf8<lower>(utf8); }

}  // namespace rt
