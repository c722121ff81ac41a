#include <gtest/gtest.h>

#include <string>

#include "runtime/text/CaseMapping.h"
#include "runtime/text/Utf8.h"

namespace {

struct CaseCase {
  const char* text;
  const char* upper;
  const char* lower;
};

// Every mapping keeps the length; characters without a one-character counterpart stay.
const CaseCase kCases[] = {
    {"Haus", "HAUS", "haus"},
    {"Straße", "STRAßE", "straße"},
    {"ﬁn", "ﬁN", "ﬁn"},                   // the ligature has no single capital
    {"éàÿ", "ÉÀŸ", "éàÿ"},
    {"āĂąŁ", "ĀĂĄŁ", "āăął"},               // alternating pairs
    {"ǆǅ", "ǄǄ", "ǆǆ"},
    {"Çığ İz", "ÇIĞ İZ", "çığ iz"},        // dotted capital I lower-cases to a plain i
    {"ёлка", "ЁЛКА", "ёлка"},
    {"σοφός", "ΣΟΦΌ\u03A2", "σοφός"},      // final sigma goes to U+03A2 ...
    {"ΣΟΦΌ\u03A2", "ΣΟΦΌ\u03A2", "σοφός"},  // ... which lower-cases back to final sigma
    {"ΣΟΦΟΣ", "ΣΟΦΟΣ", "σοφοσ"},           // no context rule: capital sigma is always σ
    {"שלום 12-&", "שלום 12-&", "שלום 12-&"},
};

TEST(CaseMappingTest, MapsCharacterByCharacterKeepingLength) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(rt::toUpperCase(std::string_view(c.text)), c.upper);
    EXPECT_EQ(rt::toLowerCase(std::string_view(c.text)), c.lower);
    EXPECT_EQ(rt::codePointCount(rt::toUpperCase(std::string_view(c.text))), rt::codePointCount(c.text));
  }
}

TEST(Utf8Test, MalformedBytesBecomeOneReplacementEach) {
  const struct {
    std::string bytes;
    std::u32string chars;
  } cases[] = {
      {"A\xC3\xA9", U"A\u00E9"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\xC3", U"\uFFFD"},                  // cut short
      {"\xC0\xAF", U"\uFFFD\uFFFD"},        // overlong slash
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xFFZ", U"\uFFFDZ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::decodeUtf8(c.bytes), c.chars);
    EXPECT_EQ(rt::codePointCount(c.bytes), c.chars.size());
  }
  EXPECT_EQ(rt::encodeUtf8(U"A\u00E9\U0001F600"), "A\xC3\xA9\xF0\x9F\x98\x80");
}

}  // namespace
