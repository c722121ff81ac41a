#pragma once
#include <string>
#include <string_view>

namespace lexmoor {

// The text rules of the word list's translation request.
class TranslationRules {
 public:
  // The device language as the translation service names it: "none" -> "en", "zh-hans" ->
  // "zh-CN", "zh-hant" -> "zh-TW", "zh" -> "zh-CN" or "zh-TW" in Taiwan, else the first two letters.
  static std::string targetLanguage(std::string_view languageCode, std::string_view countryCode);
  // English terms: the first "sb.", "sth." and "s.o." written out, unless it opens the term.
  static std::string expandAbbreviations(std::string term);
  // The classic unescape: %XX and %uXXXX give the code unit they name; anything else stays.
  static std::string unescape(std::string_view text);
};

}  // namespace lexmoor
