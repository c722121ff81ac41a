/*
 * Prepares text for a translation request and decodes escaped text. The three public functions are
 * independent and keep no state; only unescape() uses the hex helper, and it works in two passes,
 * first to UTF-16 units and then to code points.
 */
#include "games/lexmoor/menu/TranslationRules.h"

#include <cctype>
#include <optional>

#include "runtime/text/CaseMapping.h"
#include "runtime/text/Utf8.h"

namespace lexmoor {
namespace {
// Each digit shifts the value by four bits, so "4E" gives 4 * 16 + 14 = 78. One character that is
// no hex digit voids the whole number, and the caller then keeps the percent sign as text.
std::optional<unsigned> hexValue(std::u32string_view digits) {
  unsigned v = 0;
  for (char32_t c : digits) {
    if (c >= U'0' && c <= U'9') v = v * 16 + (c - U'0');
    else if (c >= U'a' && c <= U'f') v = v * 16 + (c - U'a' + 10);
    else if (c >= U'A' && c <= U'F') v = v * 16 + (c - U'A' + 10);
    else return std::nullopt;
  }
  return v;
}
}  // namespace

std::string TranslationRules::targetLanguage(std::string_view languageCode, std::string_view countryCode) {
  const std::string l = rt::toLowerCase(languageCode);
  if (l == "none") return "en";
  if (l == "zh-hans") return "zh-CN";
  if (l == "zh-hant") return "zh-TW";
  // Only the country's first two letters count, in either case; an empty country gives "zh-CN".
  if (l == "zh") return rt::toLowerCase(countryCode.substr(0, 2)) == "tw" ? "zh-TW" : "zh-CN";
  return l.substr(0, 2);
}

std::string TranslationRules::expandAbbreviations(std::string term) {
  for (auto [shortForm, longForm] : {std::pair{"sb.", "somebody"}, {"sth.", "something"}, {"s.o.", "someone"}}) {
    const auto at = term.find(shortForm);
    // "to help sb." becomes "to help somebody", while "sb. else" stays as it is.
    if (at != std::string::npos && at != 0) term.replace(at, std::string_view(shortForm).size(), longForm);
  }
  return term;
}

std::string TranslationRules::unescape(std::string_view text) {
  const std::u32string in = rt::decodeUtf8(text);
  std::u32string units;  // UTF-16 code units, held one per element
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == U'%') {
      // The long form needs five characters after the percent sign: "%u00E4" gives one unit, 0xE4.
      // When it does not fit, the short form is tried.
      if (i + 5 < in.size() && in[i + 1] == U'u')
        if (auto v = hexValue(std::u32string_view(in).substr(i + 2, 4))) {
          units.push_back(*v);
          i += 5;
          continue;
        }
      if (i + 2 < in.size())
        if (auto v = hexValue(std::u32string_view(in).substr(i + 1, 2))) {
          units.push_back(*v);
          i += 2;
          continue;
        }
    }
    units.push_back(in[i]);
  }
  std::u32string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t u = units[i];
    // Characters above 0xFFFF arrive as two units and must be joined before encoding: 0xD83D and
    // 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      out.push_back(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      out.push_back(u);
    }
  }
  return rt::encodeUtf8(out);
}

}  // namespace lexmoor
