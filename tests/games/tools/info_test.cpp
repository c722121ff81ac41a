/*
 * Holds Info::shorten to the result of a slow reference that cuts a text one character at a time
 * and lays it out again after each cut. Both work on the same field, so a comparison covers the
 * text left in it and the box of its last glyph. Two further tests cover texts without glyphs and
 * a text of about a million characters, for which only the limit, the dots and the time taken are
 * checked.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "games/lexmoor/tools/Info.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"

namespace lexmoor {
namespace {

// Bounds the left edge of the last glyph, not its right edge: a glyph starting at 609 still fits,
// one starting at 610 does not.
constexpr double kLimit = 610;

// The bubble's field as the bubble sets it up.
class InfoShortening : public ::testing::Test {
 protected:
  InfoShortening() {
    rt::TextFormat format;
    format.font = "Arial Unicode MS";
    format.size = 36;
    format.letterSpacing = 0.8;
    field.setDefaultTextFormat(format);
    field.setWidth(400);
    field.setHeight(36 * 1.7);
  }

  // One character at a time from the end, laying the text out again after each.
  static std::optional<rt::Rectangle> lastGlyph(const rt::TextField& tf) {
    // The index is unsigned, so it is tested before it is lowered: a length of 3 visits 2, 1 and
    // 0, and a length of 0 visits nothing.
    for (std::size_t i = tf.length(); i-- > 0;)
      if (auto box = tf.getCharBoundaries(i)) return box;
    return std::nullopt;
  }
  std::pair<std::string, std::optional<rt::Rectangle>> oneAtATime(std::u32string shown) {
    field.setText(rt::encodeUtf8(shown));
    auto last = lastGlyph(field);
    // The dots are not part of `shown`, so each pass drops a character of the text itself. Once
    // cut, the last glyph measured is a dot, which must start before the limit too.
    while (last && last->x >= kLimit && !shown.empty()) {
      shown.pop_back();
      field.setText(rt::encodeUtf8(shown) + "...");
      last = lastGlyph(field);
    }
    return {field.text(), last};
  }

  rt::TextField field;
};

std::u32string repeated(const char* piece, std::size_t length) {
  const std::u32string p = rt::decodeUtf8(piece);
  std::u32string out;
  while (out.size() < length) out += p;
  // Cuts the last repetition short where needed: "abcde " to 34 characters gives five whole pieces
  // and "abcd".
  out.resize(length);
  return out;
}

TEST_F(InfoShortening, CutsWhereOneCharacterAtATimeWould) {
  const struct {
    const char* what;
    std::u32string text;
  } cases[] = {
      {"a word that fits", U"Haus"},
      {"a phrase near the limit", repeated("abcde ", 34)},
      {"a phrase just too long", repeated("abcde ", 40)},
      {"narrow letters", repeated("il.", 200)},
      {"wide letters", repeated("WM", 60)},
      {"mixed widths", repeated("Wil lW", 150)},
      {"Cyrillic", repeated("перевод ", 120)},
      {"Greek", repeated("μετάφραση ", 90)},
      {"Hebrew", repeated("תרגום ", 90)},
      {"combining accents", repeated("e\u0301a\u0300 ", 160)},
      {"a long text", repeated("translation ", 400)},
  };
  for (const auto& c : cases) {
    // The reference runs first and hands back copies, because shorten then overwrites the same
    // field.
    const auto [expectedText, expectedBox] = oneAtATime(c.text);
    const auto box = Info::shorten(field, c.text, kLimit);
    EXPECT_EQ(field.text(), expectedText) << c.what;
    ASSERT_EQ(box.has_value(), expectedBox.has_value()) << c.what;
    if (box) {
      EXPECT_EQ(box->x, expectedBox->x) << c.what;
      EXPECT_EQ(box->width, expectedBox->width) << c.what;
    }
  }
}

TEST_F(InfoShortening, TextsWithoutGlyphsOrCharactersStayEmpty) {
  EXPECT_FALSE(Info::shorten(field, U"", kLimit));
  EXPECT_FALSE(Info::shorten(field, U"\n", kLimit));
}

// A hang guard, not a speed measure: the whole text was once laid out again per character cut.
TEST_F(InfoShortening, AMebibyteAnswerIsCutAtOnce) {
  const std::u32string text = repeated("Übersetzung ", 1 << 20);
  const auto start = std::chrono::steady_clock::now();
  const auto box = Info::shorten(field, text, kLimit);
  const auto took = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(box);
  EXPECT_LT(box->x, kLimit);
  EXPECT_TRUE(field.text().ends_with("...")) << field.text();
  EXPECT_LT(took, std::chrono::seconds(2));
}

}  // namespace
}  // namespace lexmoor
