/*
 * Checks that the dialog texts, which are looked up by position, have the expected shape in seven
 * languages, and samples a few names.
 */
#include <gtest/gtest.h>

#include "facebookScore/NewHighScore.h"

namespace {
using lexmoor::NewHighScore;

TEST(ScoreTexts, EveryLanguageHasItsPositionalEntries) {
  for (const char* code : {"de", "en", "es", "it", "fr", "pt", "ru"}) {
    const auto& t = NewHighScore::dialogTexts.at(code);
    // Asserts instead of expecting, since the indexing below needs an array of full length.
    ASSERT_TRUE(t.is_array()) << code;
    ASSERT_EQ(t.size(), 8u) << code;
    EXPECT_EQ(t[1].size(), 2u) << code;
    EXPECT_EQ(t[2].size(), 3u) << code;
    EXPECT_EQ(t[5].size(), 3u) << code;
    EXPECT_EQ(t[6].size(), 5u) << code;
    EXPECT_EQ(t[7].size(), 3u) << code;
  }
  EXPECT_EQ(NewHighScore::difficultyName("de", 2), "Schwer");
  EXPECT_EQ(NewHighScore::difficultyName("ru", 0), "Простой");
  EXPECT_EQ(NewHighScore::difficultyName("xx", 1), "Normal");
  EXPECT_EQ(NewHighScore::dialogTexts["pt"][1][1], "On-line");
}

}  // namespace
