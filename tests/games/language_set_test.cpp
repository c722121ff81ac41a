/*
 * Checks that a language code picks an art frame, ignoring case and falling back to frame 1, and
 * that the frame is fixed at construction.
 */
#include <gtest/gtest.h>

#include "games/lexmoor/LanguageSet.h"
#include "games/lexmoor/Settings.h"
#include "runtime/art/Symbols.h"
#include "support/TestSupport.h"

namespace lexmoor::test {
namespace {

class LanguageSetTest : public RuntimeFixture {
 protected:
  // The chosen language is static, so English is restored for later tests.
  void TearDown() override {
    Settings::chosenLanguage = "en";
    RuntimeFixture::TearDown();
  }
};

TEST_F(LanguageSetTest, EachLanguageHasItsFrameEnglishFirst) {
  struct Case {
    const char* code;
    int frame;
  } cases[] = {{"en", 1}, {"de", 2}, {"es", 3}, {"fr", 4}, {"it", 5}, {"pt", 6}, {"ru", 7}, {"RU", 7}, {"la", 1}};
  for (const auto& c : cases) EXPECT_EQ(LanguageSet::frameFor(c.code), c.frame) << c.code;
}

TEST_F(LanguageSetTest, TheFrameIsChosenOnceWhenBuilt) {
  Settings::chosenLanguage = "fr";
  LanguageSet art(rt::Symbols::create("LanguageSet"));
  EXPECT_EQ(art.art()->currentFrame(), 4);
  // Changing the setting afterwards must leave the built art on frame 4.
  Settings::chosenLanguage = "de";
  EXPECT_EQ(art.art()->currentFrame(), 4);
}

}  // namespace
}  // namespace lexmoor::test
