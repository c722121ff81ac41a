/*
 * Feeds word list texts to VocabularyParser::parse and checks the result it returns, in which the
 * parsed header and categories stand beside a list of errors. One test reads a well-formed list,
 * the other a set of texts with one fault each. Faults are reported as data with a line and a
 * message.
 */
#include <gtest/gtest.h>

#include <string>

#include "games/lexmoor/vocabularies/VocabularyParser.h"

namespace {
using lexmoor::VocabularyParser;

// The text mixes in what the parser must tolerate: CRLF line ends, a comment after a value, a
// doubled space between numbers and blank lines among the words. A space inside a word line
// belongs to the word.
TEST(VocabularyParserTest, ReadsHeaderCategoriesAndWordsAsWritten) {
  const auto r = VocabularyParser::parse(
      "# a list\r\ncode = de\r\nclass = VocabularyGerman   # the class\r\naggregate = 1\r\naggregated = 2  4\r\n\r\n"
      "== Alles\r\n-- -\r\n== Essen & Trinken\r\n-- -\r\nBROT\r\n\r\nAPFEL SAFT\r\n-- Warm\r\nTEE\r\n");
  EXPECT_TRUE(r.errors.empty());
  EXPECT_EQ(r.code, "de");
  EXPECT_EQ(r.className, "VocabularyGerman");
  EXPECT_EQ(r.aggregate, 1);
  EXPECT_EQ(r.aggregated, (std::vector<int>{2, 4}));
  ASSERT_EQ(r.categorized.size(), 2u);
  EXPECT_EQ(r.categorized[1].name, "Essen & Trinken");
  ASSERT_EQ(r.categorized[1].subcategories.size(), 2u);
  EXPECT_EQ(r.categorized[1].subcategories[0].words, (std::vector<std::string>{"BROT", "APFEL SAFT"}));
  EXPECT_EQ(r.categorized[1].subcategories[1].name, "Warm");
  EXPECT_TRUE(r.categorized[0].subcategories[0].words.empty());
}

TEST(VocabularyParserTest, ReportsBrokenStructureWithLineNumbers) {
  // Lines count from 1, and 0 marks a fault of the whole text, such as a missing code. Each text
  // is otherwise complete, so that exactly one error is expected.
  const struct {
    const char* text;
    int line;
    const char* message;
  } cases[] = {
      {"code = de\nclass = X\n== A\nWORT\n", 4, "word before any subcategory"},
      {"code = de\nclass = X\n-- -\n== A\n", 3, "subcategory before any top category"},
      {"code = de\nclass = X\naggregate = drei\n== A\n", 3, "aggregate is not a number"},
      {"code = de\nclass = X\naggregated = 2 x\n== A\n", 3, "aggregated holds something that is not a number"},
      {"code = de\nclass = X\nsize = 3\n== A\n", 3, "unknown header key 'size'"},
      {"code = de\nclass = X\nhello\n== A\n", 3, "expected 'key = value' in the header"},
      {"class = X\n== A\n", 0, "header has no code"},
      {"code = de\nclass = X\n", 0, "no top category"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto r = VocabularyParser::parse(c.text);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].line, c.line);
    EXPECT_EQ(r.errors[0].message, c.message);
  }
}

}  // namespace
