/*
 * Checks the pure text rules around a translation request: choosing the target language, writing
 * out abbreviations and decoding escapes.
 */
#include <gtest/gtest.h>

#include "games/lexmoor/menu/TranslationRules.h"

namespace lexmoor {
namespace {

// For Chinese a script in the language code decides before the country, so "zh-hant" with HK gives
// zh-TW; plain "zh" goes by country. Other codes lose their region and become lower case.
TEST(TranslationRulesTest, TargetLanguageFromTheDevice) {
  const struct {
    const char *language, *country, *target;
  } cases[] = {{"none", "none", "en"}, {"zh-Hans", "CN", "zh-CN"}, {"zh-hant", "HK", "zh-TW"}, {"zh", "TW", "zh-TW"},
               {"zh", "twn", "zh-TW"}, {"zh", "CN", "zh-CN"},    {"pt-BR", "BR", "pt"},      {"DE", "de", "de"}};
  for (const auto& c : cases) EXPECT_EQ(TranslationRules::targetLanguage(c.language, c.country), c.target) << c.language;
}

TEST(TranslationRulesTest, AbbreviationsWrittenOutUnlessTheyOpenTheTerm) {
  EXPECT_EQ(TranslationRules::expandAbbreviations("give sb. sth."), "give somebody something");
  EXPECT_EQ(TranslationRules::expandAbbreviations("tell s.o."), "tell someone");
  EXPECT_EQ(TranslationRules::expandAbbreviations("sb. else"), "sb. else");
}

TEST(TranslationRulesTest, ClassicUnescape) {
  EXPECT_EQ(TranslationRules::unescape("Haus%20und%20Hof"), "Haus und Hof");
  EXPECT_EQ(TranslationRules::unescape("%E4"), "ä") << "%XX names a code unit, not a byte";
  EXPECT_EQ(TranslationRules::unescape("%u05E9%u05DC"), "של");
  // Two escapes form one surrogate pair, so they must be joined into a single character; malformed
  // escapes stay as written.
  EXPECT_EQ(TranslationRules::unescape("%uD83D%uDE00"), "😀");
  EXPECT_EQ(TranslationRules::unescape("100%"), "100%");
  EXPECT_EQ(TranslationRules::unescape("%zz"), "%zz");
}

}  // namespace
}  // namespace lexmoor
