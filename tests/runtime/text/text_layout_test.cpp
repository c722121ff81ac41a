/*
 * Checks how rt::TextLayout measures, wraps, aligns and draws text. The tests set up a fresh
 * layout, then compare its character boxes, line metrics and caret positions with one another, for
 * instance that a box starts where the one before it ends. Because the expectations are mostly
 * such relations, they don't hang on the glyph widths of one font. The last two tests draw on a
 * cairo image surface and read the alpha values back.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>

#include "runtime/text/TextLayout.h"

namespace {

rt::TextFormat format(double size = 24, const char* font = "Arial Unicode MS") {
  rt::TextFormat f;
  f.font = font;
  f.size = size;
  return f;
}

// A character without bounds fails the expectation but still adds an empty rectangle, so an index
// into the result is the character's index. Suits text without line breaks, which have no bounds.
std::vector<rt::Rectangle> boxes(const rt::TextLayout& t) {
  std::vector<rt::Rectangle> out;
  for (std::size_t i = 0; i < t.length(); ++i) {
    auto b = t.charBoundaries(i);
    EXPECT_TRUE(b.has_value()) << "char " << i;
    out.push_back(b.value_or(rt::Rectangle{}));
  }
  return out;
}

TEST(TextLayout, CharactersSitSideBySideInsideTheGutter) {
  rt::TextLayout t;
  t.setFormat(format());
  t.setSize(300, 100);
  t.setText("Lexmoor");
  auto b = boxes(t);
  ASSERT_EQ(b.size(), 7u);
  EXPECT_DOUBLE_EQ(b[0].x, rt::TextLayout::kGutter);
  EXPECT_DOUBLE_EQ(b[0].y, rt::TextLayout::kGutter);
  for (std::size_t i = 1; i < b.size(); ++i) {
    EXPECT_NEAR(b[i].x, b[i - 1].right(), 0.01);
    EXPECT_DOUBLE_EQ(b[i].height, t.lineMetrics(0).height);
  }
  EXPECT_NEAR(b.back().right() - b.front().x, t.textWidth(), 0.01);
  EXPECT_GT(t.lineMetrics(0).height, 24);
}

TEST(TextLayout, RightToLeftScriptsKeepTheirStoredOrderLeftToRight) {
  const char* texts[] = {"שלום", "AB שלום 12", "מילה\nשנייה", "كتاب"};
  for (const char* text : texts) {
    rt::TextLayout t;
    t.setFormat(format(30, "Quillory"));
    t.setAutoSize(rt::TextAutoSize::Left);
    t.setText(text);
    std::optional<rt::Rectangle> previous;
    for (std::size_t i = 0; i < t.length(); ++i) {
      auto b = t.charBoundaries(i);
      if (!b) continue;  // the line break
      // Only neighbours on one line are compared: after the break in the third text y changes and
      // x starts again at the left.
      if (previous && b->y == previous->y) {
        EXPECT_GT(b->x, previous->x) << text << " char " << i;
      }
      previous = b;
    }
  }
}

TEST(TextLayout, CharacterWithoutGlyphHasNoBounds) {
  rt::TextLayout t;
  t.setFormat(format());
  t.setText("A\u0378B\nC");  // U+0378 is unassigned: no font draws it
  EXPECT_EQ(t.length(), 5u);
  EXPECT_TRUE(t.charBoundaries(0));
  EXPECT_FALSE(t.charBoundaries(1));
  EXPECT_TRUE(t.charBoundaries(2));
  EXPECT_FALSE(t.charBoundaries(3)) << "line break";
  EXPECT_TRUE(t.charBoundaries(4));
  EXPECT_FALSE(t.charBoundaries(5)) << "past the end";
  t.setText("");
  EXPECT_FALSE(t.charBoundaries(0));
}

TEST(TextLayout, WrappedLinesAreAlignedInsideTheField) {
  struct Case {
    rt::TextAlign align;
    double share;  // of the free room left of the line
  } cases[] = {{rt::TextAlign::Left, 0}, {rt::TextAlign::Center, 0.5}, {rt::TextAlign::Right, 1}};
  for (const Case& c : cases) {
    rt::TextLayout t;
    auto f = format(20);
    f.align = c.align;
    t.setFormat(f);
    t.setWordWrap(true);
    t.setSize(150, 400);
    t.setText("the quick brown fox jumps over the lazy dog");
    ASSERT_GE(t.numLines(), 3);
    double room = 150 - 2 * rt::TextLayout::kGutter;
    for (int i = 0; i < t.numLines(); ++i) {
      auto m = t.lineMetrics(i);
      EXPECT_LE(m.width, room);
      EXPECT_NEAR(m.x, rt::TextLayout::kGutter + (room - m.width) * c.share, 0.01) << "line " << i;
    }
    auto first = t.charBoundaries(0);
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->x, t.lineMetrics(0).x, 0.01);
  }
}

TEST(TextLayout, UnbrokenWordLongerThanTheFieldBreaksBetweenCharacters) {
  rt::TextLayout t;
  t.setFormat(format(20));
  t.setWordWrap(true);
  t.setSize(60, 400);
  t.setText("ABCDEFGHIJKLMNOP");
  EXPECT_GT(t.numLines(), 1);
  EXPECT_LE(t.textWidth(), 56);
}

TEST(TextLayout, LeadingMovesLaterLinesAndNegativeLeadingPullsThemUp) {
  auto layoutWith = [](double leading) {
    auto t = std::make_unique<rt::TextLayout>();
    auto f = format(20);
    f.leading = leading;
    t->setFormat(f);
    t->setText("one\ntwo\nthree");
    return t;
  };
  auto plain = layoutWith(0);
  ASSERT_EQ(plain->numLines(), 3);
  double lineHeight = plain->lineMetrics(0).height;
  for (double leading : {-5.0, 6.0}) {
    auto t = layoutWith(leading);
    // Leading counts between lines, not after the last: three lines have two gaps, so -5 makes the
    // text 10 shorter and 6 makes it 12 taller.
    EXPECT_NEAR(t->textHeight(), plain->textHeight() + 2 * leading, 0.01);
    // Line breaks count as characters: "one" and its break take 0 to 3, "two" and its break 4 to
    // 7.
    auto third = t->charBoundaries(8);  // 't' of "three"
    ASSERT_TRUE(third);
    EXPECT_NEAR(third->y, rt::TextLayout::kGutter + 2 * (lineHeight + leading), 0.01);
  }
}

TEST(TextLayout, AutoSizeFitsTheBoxToTheText) {
  rt::TextLayout t;
  t.setFormat(format());
  t.setSize(500, 300);
  t.setText("fit me");
  t.setAutoSize(rt::TextAutoSize::Left);
  EXPECT_NEAR(t.width(), t.textWidth() + 4, 1e-9);
  EXPECT_NEAR(t.height(), t.textHeight() + 4, 1e-9);
  // The size given to setSize() must outlast auto-size: wrapping brings the width of 500 back, and
  // turning auto-size off the height of 300.
  t.setWordWrap(true);
  EXPECT_DOUBLE_EQ(t.width(), 500) << "a wrapped field keeps its width";
  t.setAutoSize(rt::TextAutoSize::None);
  EXPECT_DOUBLE_EQ(t.height(), 300);
}

TEST(TextLayout, LetterSpacingWidensTheText) {
  rt::TextLayout t;
  t.setFormat(format());
  t.setText("abcdef");
  double plain = t.textWidth();
  auto f = format();
  f.letterSpacing = 3;
  t.setFormat(f);
  // The spacing is added after the last letter too: six letters make 18, where five gaps would
  // make 15.
  EXPECT_NEAR(t.textWidth(), plain + 6 * 3, 0.5);
}

TEST(TextLayout, PointsAndCaretsMapToCharacters) {
  rt::TextLayout t;
  t.setFormat(format());
  t.setText("ab\ncd");
  for (std::size_t i : {0u, 1u, 3u, 4u}) {
    auto b = t.charBoundaries(i);
    ASSERT_TRUE(b);
    EXPECT_EQ(t.charIndexAtPoint(b->x + b->width / 2, b->y + b->height / 2), i);
    EXPECT_NEAR(t.caretBox(i).x, b->x, 0.01);
    EXPECT_DOUBLE_EQ(t.caretBox(i).y, b->y);
  }
  // Caret 5 equals the length of the text and stands behind the last character.
  EXPECT_NEAR(t.caretBox(5).x, t.charBoundaries(4)->right(), 0.01);
  EXPECT_FALSE(t.charIndexAtPoint(-50, 5));
}

// Owns an image surface that starts fully transparent, so alpha above zero means something was
// drawn there.
struct Pixels {
  cairo_surface_t* surface;
  explicit Pixels(int w, int h) : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {}
  ~Pixels() { cairo_surface_destroy(surface); }
  // Flushes so that pending drawing reaches the memory read here. Alpha is the fourth byte of an
  // ARGB32 pixel on a little-endian machine, and a row's stride can exceed four times the width. x
  // and y must lie inside the surface.
  unsigned alpha(int x, int y) {
    cairo_surface_flush(surface);
    return cairo_image_surface_get_data(surface)[y * cairo_image_surface_get_stride(surface) + x * 4 + 3];
  }
  int inkedColumns(int y0, int y1) {
    int count = 0;
    for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
      for (int y = y0; y < y1; ++y) {
        if (alpha(x, y) > 0) {
          ++count;
          break;
        }
      }
    }
    return count;
  }
};

TEST(TextLayout, RendersInkInsideCharacterBoxesAndClipsToTheField) {
  rt::TextLayout t;
  t.setFormat(format(40));
  t.setSize(60, 60);
  t.setText("HHHHHH");
  // Wider than the field of 60, so that unclipped ink would land on the surface and be seen.
  Pixels px(200, 60);
  cairo_t* cr = cairo_create(px.surface);
  t.render(cr);
  cairo_destroy(cr);
  auto h = t.charBoundaries(0);
  ASSERT_TRUE(h);
  // The bar of the H lies at mid height, between its stems.
  EXPECT_GT(px.alpha(static_cast<int>(h->x + h->width / 2), static_cast<int>(h->y + h->height * 0.45)), 0u);
  EXPECT_EQ(px.alpha(1, 30), 0u) << "gutter stays clear";
  for (int x = 61; x < 200; ++x) ASSERT_EQ(px.alpha(x, 30), 0u) << "ink past the field at x " << x;
}

TEST(TextLayout, LowQualityDrawsWithoutAntialiasing) {
  rt::TextLayout t;
  t.setFormat(format(30));
  t.setAutoSize(rt::TextAutoSize::Left);
  t.setText("O");
  // Counts edge pixels, neither empty nor solid, on a new surface per call. The curve of an O
  // gives many of them with grey antialiasing; without it a pixel is 0 or 255.
  auto partialPixels = [&](cairo_antialias_t aa) {
    Pixels px(60, 60);
    cairo_t* cr = cairo_create(px.surface);
    t.render(cr, 1.0, aa);
    cairo_destroy(cr);
    int partial = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) partial += px.alpha(x, y) > 0 && px.alpha(x, y) < 255;
    return partial;
  };
  EXPECT_GT(partialPixels(CAIRO_ANTIALIAS_GRAY), 10);
  EXPECT_EQ(partialPixels(CAIRO_ANTIALIAS_NONE), 0);
}

}  // namespace
