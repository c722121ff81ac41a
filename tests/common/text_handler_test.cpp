/*
 * Checks how TextHandler turns strings into bitmaps. The size arithmetic is tested on bare numbers
 * first; real renderings are then compared by width, height and inked pixels, since the exact
 * glyph shapes depend on the font. The styles are shared objects of TextHandler, so a size changed
 * in one test has to be put back before it ends.
 */
#include <gtest/gtest.h>

#include "common/ui/TextHandler.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Rectangle.h"
#include "support/TestSupport.h"

namespace lexmoor::test {
namespace {

class TextHandlerTest : public RuntimeFixture {};

TEST_F(TextHandlerTest, AHeaderIsCutFivePixelsPastItsLastGlyphAndFramedForItsFilters) {
  // The last glyph ends at x 200 and y 40.
  auto [w, h] = TextHandler::headerFieldSize(rt::Rectangle{180, 10, 20, 30});
  // Right edge 180 + 20 = 200, plus 5; bottom edge 10 + 30 = 40, plus 7.
  EXPECT_DOUBLE_EQ(w, 205);
  EXPECT_DOUBLE_EQ(h, 47);
  auto [bw, bh] = TextHandler::bitmapSize(w, h);
  EXPECT_EQ(bw, 216);      // 0.96 x (205 + 20)
  EXPECT_EQ(bh, 40 + 27);  // 7 below the glyph, 20 of margin
}

TEST_F(TextHandlerTest, HeaderBitmapFollowsTheRenderedText) {
  auto shortText = TextHandler::createHeaderText("Hi", TextHandler::mainFont, TextHandler::donateCapital);
  auto longText = TextHandler::createHeaderText("Hello there", TextHandler::mainFont, TextHandler::donateCapital);
  EXPECT_TRUE(shortText->smoothing());
  EXPECT_LT(shortText->bitmapData()->width(), longText->bitmapData()->width());
  EXPECT_LT(longText->bitmapData()->width(), 640);
  // Something was drawn, not just a transparent box.
  bool inked = false;
  const auto& data = *longText->bitmapData();
  // The top byte of a pixel is its alpha; the scan ends at the first pixel that is not fully
  // transparent.
  for (int y = 0; y < data.height() && !inked; ++y)
    for (int x = 0; x < data.width() && !inked; ++x) inked = (data.getPixel32(x, y) >> 24) > 0;
  EXPECT_TRUE(inked);
}

TEST_F(TextHandlerTest, ATextAreaIsAsWideAsAskedHoweverShortItsText) {
  for (const char* text : {"A", "A much longer text that wraps onto a second and a third line here"}) {
    auto area = TextHandler::createTextArea(text, 300, TextHandler::mainFont, TextHandler::donateText, "center");
    // 0.96 x 320 = 307.2, of which the whole pixels remain.
    EXPECT_EQ(area->bitmapData()->width(), 307) << text;  // 0.96 x (300 + 20)
  }
}

TEST_F(TextHandlerTest, AnEmptyTextRaisesTheFontError) {
  for (bool area : {false, true}) {
    try {
      if (area)
        TextHandler::createTextArea("", 300, TextHandler::mainFont, TextHandler::redShopHeader);
      else
        TextHandler::createHeaderText("", TextHandler::mainFont, TextHandler::redShopHeader);
      // Reached when nothing was thrown; an exception of another type would pass the catch and
      // fail the test by itself.
      ADD_FAILURE() << "no error";
    } catch (const TextHandler::FontError& e) {
      EXPECT_STREQ(e.what(), "embeded font error!");
    }
  }
}

TEST_F(TextHandlerTest, ALoweredStyleSizeStaysForLaterRenderings) {
  const double size = TextHandler::donateText.size;
  auto big = TextHandler::createTextArea("Thank you", 400, TextHandler::mainFont, TextHandler::donateText);
  TextHandler::donateText.size = size - 12;
  auto small = TextHandler::createTextArea("Thank you", 400, TextHandler::mainFont, TextHandler::donateText);
  // Rendered without touching the size again: the rendering before it must have left the lowered
  // size in the style.
  auto again = TextHandler::createTextArea("Thank you", 400, TextHandler::mainFont, TextHandler::donateText);
  // Put back ahead of the checks, because the style object outlives this test.
  TextHandler::donateText.size = size;
  EXPECT_LT(small->bitmapData()->height(), big->bitmapData()->height());
  EXPECT_EQ(again->bitmapData()->height(), small->bitmapData()->height());
}

}  // namespace
}  // namespace lexmoor::test
