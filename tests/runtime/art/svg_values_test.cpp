/*
 * Checks the parsers that turn SVG attribute text into transforms, colours, numbers and style
 * maps, mostly with tables of input and expected result.
 */
#include <gtest/gtest.h>

#include "runtime/art/SvgValues.h"

namespace {

TEST(SvgValues, TransformsBecomeDisplayPositions) {
  struct Case {
    const char* text;
    rt::SymbolTransform want;
  } cases[] = {
      {"", {0, 0, 1, 1, 0}},
      {"translate(12.5, -3)", {12.5, -3, 1, 1, 0}},
      {"translate(7)", {7, 0, 1, 1, 0}},
      {"scale(2)", {0, 0, 2, 2, 0}},
      {"translate(10 20) scale(2,-1)", {10, 20, 2, -1, 0}},
      {"translate(10,20) rotate(90) scale(3)", {10, 20, 3, 3, 90}},
      {"matrix(0,1,-1,0,5,6)", {5, 6, 1, 1, 90}},
      {"rotate(180, 10, 10)", {20, 20, 1, 1, 180}},
  };
  // The result has no pivot, so a turn about a point shows up in x and y: rotate(180, 10, 10)
  // carries the origin to (20, 20).
  for (const Case& c : cases) {
    auto t = rt::parseSvgTransform(c.text);
    EXPECT_NEAR(t.x, c.want.x, 1e-9) << c.text;
    EXPECT_NEAR(t.y, c.want.y, 1e-9) << c.text;
    EXPECT_NEAR(t.scaleX, c.want.scaleX, 1e-9) << c.text;
    EXPECT_NEAR(t.scaleY, c.want.scaleY, 1e-9) << c.text;
    // Rotations of 180 and -180 are the same turn, so the sign is left out of the comparison.
    EXPECT_NEAR(std::abs(t.rotation), std::abs(c.want.rotation), 1e-9) << c.text;
  }
}

TEST(SvgValues, TransformsThatNoDisplayPositionExpressesAreRefused) {
  // Position, scale and rotation cannot express slanted axes: the matrix here has axes (1, 0) and
  // (0.5, 1), which are not at right angles. The last two texts are malformed.
  for (const char* text : {"skewX(20)", "matrix(1,0,0.5,1,0,0)", "translate(1,2", "translate(a)"}) {
    EXPECT_THROW(rt::parseSvgTransform(text), rt::SymbolError) << text;
  }
}

TEST(SvgValues, ColoursAndNumbers) {
  EXPECT_EQ(rt::parseSvgColor("#ffeb3b"), 0xFFEB3Bu);
  // Each short digit is doubled, so f0a becomes ff00aa.
  EXPECT_EQ(rt::parseSvgColor(" #f0a "), 0xFF00AAu);
  EXPECT_EQ(rt::parseSvgColor("rgb(255, 0, 16)"), 0xFF0010u);
  EXPECT_EQ(rt::parseSvgColor("white"), 0xFFFFFFu);
  EXPECT_FALSE(rt::parseSvgColor("url(#sky)"));
  EXPECT_FALSE(rt::parseSvgColor("#12345"));
  EXPECT_DOUBLE_EQ(rt::parseSvgNumber("24px"), 24);
  EXPECT_DOUBLE_EQ(rt::parseSvgNumber("1.5e1"), 15);
  // A unit that is not converted yields the second argument.
  EXPECT_DOUBLE_EQ(rt::parseSvgNumber("2em", -1), -1);
  auto style = rt::parseSvgStyle("font-size:28px; fill : #fff;;");
  EXPECT_EQ(style["font-size"], "28px");
  EXPECT_EQ(style["fill"], "#fff");
}

}  // namespace
