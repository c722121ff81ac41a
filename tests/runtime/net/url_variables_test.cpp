/*
 * Pins percent coding of single strings, and the parsing and writing of name=value lists joined by
 * ampersands. The last case feeds written text back into the parser, so both directions have to
 * agree.
 */
#include <gtest/gtest.h>

#include "runtime/net/URLVariables.h"
#include "runtime/net/UrlCoding.h"

namespace {

TEST(UrlCodingTest, OnlyLettersAndDigitsPassUnchanged) {
  EXPECT_EQ(rt::UrlCoding::escape("aZ09"), "aZ09");
  EXPECT_EQ(rt::UrlCoding::escape(" =&"), "%20%3D%26");
  EXPECT_EQ(rt::UrlCoding::escape("@*_+-./"), "%40%2A%5F%2B%2D%2E%2F");
  EXPECT_EQ(rt::UrlCoding::escape("\xC3\xA9"), "%C3%A9");
}

TEST(UrlCodingTest, UnescapeKeepsMalformedEscapes) {
  // Hex digits count in either case. The final %2 lacks its second digit and stays as it stands.
  EXPECT_EQ(rt::UrlCoding::unescape("%C3%a9%2"), "\xC3\xA9%2");
  EXPECT_EQ(rt::UrlCoding::unescape("100%zz"), "100%zz");
  EXPECT_EQ(rt::UrlCoding::unescape("a+b"), "a+b");
  EXPECT_EQ(rt::UrlCoding::unescape("a+b", true), "a b");
}

TEST(URLVariablesTest, ParsesPairsWithPercentDecoding) {
  // Only the first equals sign splits a pair, so x=1=2 gives the value 1=2.
  auto vars = rt::URLVariables::parse("code=a+b/c%3D%3D&name=J%C3%BCrgen%20K&a+b=1&empty=&x=1=2");
  ASSERT_TRUE(vars);
  EXPECT_EQ(vars->get("code"), "a+b/c==") << "a Base64 plus is no space";
  EXPECT_EQ(vars->get("name"), "J\xC3\xBCrgen K");
  EXPECT_EQ(vars->get("a+b"), "1");
  EXPECT_EQ(vars->get("empty"), "");
  EXPECT_EQ(vars->get("x"), "1=2");
  EXPECT_FALSE(vars->get("missing"));
}

TEST(URLVariablesTest, RefusesWhatIsNotPairs) {
  // One bad pair refuses the whole text: a=1 is lost along with junk.
  for (const char* bad : {"<html><body>error</body></html>", "a=1&junk", "=1"}) {
    EXPECT_FALSE(rt::URLVariables::parse(bad)) << bad;
  }
  EXPECT_TRUE(rt::URLVariables::parse("")->empty());
}

TEST(URLVariablesTest, BuildsWhatItParses) {
  rt::URLVariables vars;
  vars.add("timestamp", "5");
  // Each percent sign becomes %25, so decoding once gives back ab%2B%3D, not ab+=.
  vars.add("cip0", "ab%2B%3D");
  vars.set("timestamp", "6");
  EXPECT_EQ(vars.toString(), "timestamp=6&cip0=ab%252B%253D");
  EXPECT_EQ(rt::URLVariables::parse(vars.toString())->get("cip0"), "ab%2B%3D");
}

}  // namespace
