/*
 * Draws small scenes into bitmaps and reads single pixels back to check order, transforms, colour,
 * filters, masks and caching. Pixels are ARGB values with alpha in the top byte, and most scenes
 * start from a transparent bitmap, so 0 means nothing was painted there. Other tests count how
 * often an object had to draw itself, or compare two complete paintings. Results that involve
 * rounding are checked with a tolerance of one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "runtime/display/BevelFilter.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/BlurFilter.h"
#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "support/TestSupport.h"

namespace {
using rt::BitmapData;

std::uint32_t alphaOf(std::uint32_t argb) { return argb >> 24; }

// Drawn at the local origin and moved by x and y, so a later rotation or scale turns about its top
// left corner.
std::shared_ptr<rt::Shape> square(double x, double y, double size, std::uint32_t rgb = 0xFF0000, double alpha = 1) {
  auto s = std::make_shared<rt::Shape>();
  s->graphics().beginFill(rgb, alpha);
  s->graphics().drawRect(0, 0, size, size);
  s->setX(x);
  s->setY(y);
  return s;
}

// Draws a red square and counts how often it had to.
class CountingSquare : public rt::DisplayObject {
 public:
  // Runs when the object is really painted and not when a cached picture is reused, which is what
  // the counter measures.
  void renderSelf(cairo_t* cr, const rt::RenderState&) override {
    ++renders;
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 0, 0, 10, 10);
    cairo_fill(cr);
  }
  // Has to match the rectangle painted above if either one is changed.
  rt::Rectangle selfBounds() const override { return {0, 0, 10, 10}; }
  int renders = 0;
};

class RenderingTest : public lexmoor::test::RuntimeFixture {};

TEST_F(RenderingTest, TreeDrawsInOrderWithTransformsAndAlpha) {
  rt::Sprite root;
  root.addChild(square(0, 0, 20, 0xFF0000));
  auto top = root.addChild(square(10, 0, 20, 0x0000FF));
  auto faded = root.addChild(square(0, 30, 10, 0x00FF00, 1));
  faded->setAlpha(0.5);
  auto turned = root.addChild(square(50, 0, 10, 0x000000));
  turned->setRotation(90);  // covers x 40..50
  BitmapData bmp(64, 64, true, 0);
  bmp.draw(root);
  EXPECT_EQ(bmp.getPixel32(5, 5), 0xFFFF0000u);
  EXPECT_EQ(bmp.getPixel32(15, 5), 0xFF0000FFu);  // the later child is on top
  // Half of 255 is 127.5, so either neighbour is accepted.
  EXPECT_NEAR(alphaOf(bmp.getPixel32(5, 35)), 128, 1);
  EXPECT_EQ(bmp.getPixel32(45, 5), 0xFF000000u);
  EXPECT_EQ(bmp.getPixel32(55, 5), 0u);
}

TEST_F(RenderingTest, ObjectScaledToNothingDoesNotStopTheRest) {
  rt::Sprite root;
  auto flat = root.addChild(square(0, 0, 10));
  // A scale of 0 gives a matrix with no inverse. Cairo puts a context into an error state on such
  // a matrix and then ignores later drawing, so the blue square added last would be missing.
  flat->setScaleX(0);
  auto masked = root.addChild(square(10, 0, 10));
  auto flatMask = square(10, 0, 10);
  // A mask with no area lets nothing through, so the square behind it must vanish instead of being
  // drawn unmasked.
  flatMask->setScaleY(0);
  masked->setMask(flatMask);
  root.addChild(square(20, 0, 10, 0x0000FF));
  BitmapData bmp(30, 10, true, 0);
  bmp.draw(root);
  bmp.draw(*flat, rt::Matrix(0, 0, 0, 0, 0, 0));
  EXPECT_EQ(bmp.getPixel32(5, 5), 0u);
  EXPECT_EQ(bmp.getPixel32(15, 5), 0u);
  EXPECT_EQ(bmp.getPixel32(25, 5), 0xFF0000FFu);
}

TEST_F(RenderingTest, DrawIgnoresTheSourcesOwnPlacementButTakesTheMatrix) {
  auto s = square(30, 30, 10);
  s->setAlpha(0.2);
  BitmapData bmp(40, 40, true, 0);
  // The square's own offset of 30 and alpha of 0.2 don't count when it is the source itself. The
  // matrix alone places it, so (6, 6) is fully red.
  bmp.draw(*s, rt::Matrix().translate(5, 5));
  EXPECT_EQ(bmp.getPixel32(6, 6), 0xFFFF0000u);
  EXPECT_EQ(bmp.getPixel32(35, 35), 0u);
}

TEST_F(RenderingTest, LowQualityDrawsWithoutAntialiasing) {
  auto circle = std::make_shared<rt::Shape>();
  circle->graphics().beginFill(0x000000);
  circle->graphics().drawCircle(20, 20, 15.3);
  // Counts pixels that are neither empty nor fully covered; on a solid black circle these can come
  // only from smoothing at the edge.
  auto partial = [&](rt::StageQuality q) {
    BitmapData bmp(40, 40, true, 0);
    bmp.draw(*circle, {}, nullptr, q);
    int count = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) {
        auto a = alphaOf(bmp.getPixel32(x, y));
        count += a != 0 && a != 255;
      }
    return count;
  };
  EXPECT_EQ(partial(rt::StageQuality::Low), 0);
  EXPECT_GT(partial(rt::StageQuality::High), 20);
  EXPECT_GT(partial(rt::StageQuality::Best), 20);
}

TEST_F(RenderingTest, TintPaintsOneColourAndKeepsAlpha) {
  rt::Sprite holder;
  holder.addChild(square(0, 0, 10, 0x00FF00, 0.5));
  holder.addChild(square(10, 0, 10, 0x0000FF, 1));
  holder.setColorTransform(rt::ColorTransform::tint(0xFF8000));
  rt::Sprite root;
  // The holder is a local object, so the deleter does nothing and the shared pointer merely lends
  // it to root.
  root.addChild(std::shared_ptr<rt::Sprite>(&holder, [](rt::Sprite*) {}));
  BitmapData bmp(20, 10, true, 0);
  bmp.draw(root);
  EXPECT_NEAR(alphaOf(bmp.getPixel32(5, 5)), 128, 1);
  // The colour reads back in full although the pixel is half transparent, so getPixel32 gives
  // values not multiplied by alpha.
  EXPECT_EQ(bmp.getPixel32(5, 5) & 0xFFFFFF, 0xFF8000u);
  EXPECT_EQ(bmp.getPixel32(15, 5), 0xFFFF8000u);
  root.removeChildren();
}

TEST_F(RenderingTest, BlurAndDropShadowSpreadPixels) {
  struct Case {
    const char* what;
    std::shared_ptr<rt::BitmapFilter> filter;
    int probeX, probeY;  // a pixel outside the square that the filter must reach
    int quietX, quietY;  // one it must not
  };
  // The square covers 20 to 30 both ways. The shadow moves 6 pixels at 45 degrees, about 4.2 each
  // way, so it reaches (33, 33) and leaves (17, 17) empty.
  const Case cases[] = {
      {"blur spreads both ways", std::make_shared<rt::BlurFilter>(8, 8, 2), 17, 25, 10, 25},
      {"shadow falls down right", std::make_shared<rt::DropShadowFilter>(6, 45, 0x000000, 1, 2, 2), 33, 33, 17, 17},
      {"outer glow surrounds", std::make_shared<rt::GlowFilter>(0x00FF00, 1, 8, 8, 2), 18, 25, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = square(20, 20, 10);
    s->setFilters({c.filter});
    rt::Sprite root;
    root.addChild(s);
    BitmapData bmp(50, 50, true, 0);
    bmp.draw(root);
    EXPECT_GT(alphaOf(bmp.getPixel32(c.probeX, c.probeY)), 0u);
    EXPECT_EQ(bmp.getPixel32(c.quietX, c.quietY), 0u);
    // The filter must add to the picture and not take the place of the square in the middle.
    EXPECT_GT(alphaOf(bmp.getPixel32(25, 25)), 0u);
  }
}

TEST_F(RenderingTest, InnerGlowAndBevelStayInsideTheShape) {
  // The list type is written out because its two elements point to different filter classes.
  for (std::shared_ptr<rt::BitmapFilter> f : std::initializer_list<std::shared_ptr<rt::BitmapFilter>>{
           std::make_shared<rt::GlowFilter>(0x0000FF, 1, 6, 6, 2, 1, true),
           std::make_shared<rt::BevelFilter>(4, 45, 0xFFFFFF, 1, 0x000000, 1, 4, 4, 1)}) {
    auto s = square(10, 10, 20);
    s->setFilters({f});
    rt::Sprite root;
    root.addChild(s);
    BitmapData bmp(40, 40, true, 0);
    bmp.draw(root);
    // Two pixels left of the square, where an outer glow would show; the pixel checked next is
    // just inside the same edge.
    EXPECT_EQ(bmp.getPixel32(8, 20), 0u);
    EXPECT_NE(bmp.getPixel32(11, 20), 0xFFFF0000u);  // the edge changed colour
    EXPECT_EQ(alphaOf(bmp.getPixel32(11, 20)), 255u);
  }
}

TEST_F(RenderingTest, FilteredStillObjectIsRenderedOnce) {
  auto stage = std::make_shared<rt::Stage>(60, 60);
  auto counted = stage->addChild(std::make_shared<CountingSquare>());
  counted->setFilters({std::make_shared<rt::BlurFilter>(4, 4, 1)});
  // Each call paints onto a new bitmap, so whatever is reused between calls must be stored with
  // the object or the stage.
  auto draw = [&] {
    BitmapData bmp(60, 60, true, 0);
    cairo_t* cr = cairo_create(bmp.surface());
    stage->renderStage(cr);
    // Releases the context before the bitmap whose surface it draws on goes away.
    cairo_destroy(cr);
  };
  draw();
  draw();
  counted->setX(7);  // moving by whole pixels reuses the cached look
  draw();
  EXPECT_EQ(counted->renders, 1);
  // One render so far. Marking the object as changed forces the second, and the new scale forces
  // the third because the stored picture no longer fits.
  counted->invalidate();
  draw();
  counted->setScaleX(2);
  draw();
  EXPECT_EQ(counted->renders, 3);
}

TEST_F(RenderingTest, CachedContentTallerThanACacheCanHoldStillShows) {
  auto list = std::make_shared<rt::Sprite>();
  list->addChild(square(0, 0, 10, 0x0000FF));
  // Puts the lower end at 10000 pixels, so the list can't simply be stored as one picture and must
  // still be drawn.
  list->addChild(square(0, 9990, 10, 0x00FF00));  // a very long list
  list->setCacheAsBitmap(true);
  rt::Sprite root;
  root.addChild(list);
  BitmapData bmp(20, 20, true, 0);
  bmp.draw(root);
  EXPECT_EQ(bmp.getPixel32(5, 5), 0xFF0000FFu);
  // Moves the green square to y 5 to 15, around the pixel checked below.
  list->setY(-9985);  // scrolled to its end
  // Writes transparent pixels over the first drawing, so its blue square can't be mistaken for the
  // second result.
  bmp.fillRect(bmp.rect(), 0);
  bmp.draw(root);
  EXPECT_EQ(bmp.getPixel32(5, 10), 0xFF00FF00u);
}

TEST_F(RenderingTest, MaskClipsDrawing) {
  rt::Sprite root;
  auto content = root.addChild(square(0, 0, 40));
  auto mask = root.addChild(square(10, 10, 10, 0x000000));
  // The black mask is also a child above the content, yet (15, 15) stays red: an object in use as
  // a mask isn't painted itself.
  content->setMask(mask);
  BitmapData bmp(40, 40, true, 0);
  bmp.draw(root);
  EXPECT_EQ(bmp.getPixel32(15, 15), 0xFFFF0000u);
  EXPECT_EQ(bmp.getPixel32(5, 5), 0u);
  EXPECT_EQ(bmp.getPixel32(25, 25), 0u);
}

TEST_F(RenderingTest, BitmapDataOperations) {
  BitmapData opaque(4, 4, false, 0xFF112233);
  EXPECT_EQ(opaque.getPixel32(1, 1), 0xFF112233u);
  opaque.fillRect({0, 0, 2, 2}, 0x00FFFFFF);  // alpha is meaningless on an opaque bitmap
  EXPECT_EQ(opaque.getPixel32(0, 0), 0xFFFFFFFFu);

  BitmapData clear(4, 4, true, 0);
  // Copies the white 2 by 2 corner to (2, 2), filling the lower right quarter and leaving (1, 1)
  // clear.
  clear.copyPixels(opaque, {0, 0, 2, 2}, {2, 2});
  EXPECT_EQ(clear.getPixel32(3, 3), 0xFFFFFFFFu);
  EXPECT_EQ(clear.getPixel32(1, 1), 0u);
  // Changes one pixel of the white area: red and alpha are halved and blue is removed. Its
  // neighbour at (3, 3) shows that the rectangle is respected.
  clear.colorTransform({2, 2, 1, 1}, rt::ColorTransform(0.5, 1, 0, 0.5));
  EXPECT_NEAR(alphaOf(clear.getPixel32(2, 2)), 128, 1);
  EXPECT_EQ(clear.getPixel32(2, 2) & 0xFF00FF, 0x800000u);
  EXPECT_EQ(clear.getPixel32(3, 3), 0xFFFFFFFFu);

  auto shown = std::make_shared<BitmapData>(2, 2, true, 0xFF00FF00);
  rt::Bitmap bitmap(shown);
  auto before = bitmap.revision();
  shown->fillRect(shown->rect(), 0);
  EXPECT_GT(bitmap.revision(), before);  // a bitmap knows when its pixels change
  // Disposing empties the data for everyone who shares it: sizes become 0, reads give 0, and the
  // bitmap showing it shrinks too.
  shown->dispose();
  EXPECT_EQ(shown->width(), 0);
  EXPECT_EQ(shown->getPixel32(0, 0), 0u);
  EXPECT_EQ(bitmap.width(), 0);
}

// A bitmap paints only the part of its data that holds pixels; scaled and smoothed it must still
// look exactly as when it paints all of it.
TEST_F(RenderingTest, MostlyEmptyBitmapLooksTheSameAsWhenPaintedWhole) {
  auto data = std::make_shared<BitmapData>(100, 100, true, 0);
  EXPECT_TRUE(data->inkedArea().isEmpty());
  rt::Sprite art;
  art.addChild(square(30, 30, 40, 0xFF8800, 0.7));
  // The clip keeps just a 20 by 20 part of the 40-pixel square, and the inked area must follow the
  // clip and not the source. The limit of 30 checked below leaves room for a margin.
  data->draw(art, {}, nullptr, rt::StageQuality::High, rt::Rectangle{35, 35, 20, 20});
  EXPECT_TRUE(data->inkedArea().width < 30 && data->inkedArea().height < 30);

  auto shown = std::make_shared<rt::Bitmap>(data, true);
  // An uneven scale and a fractional offset put the edges between target pixels, where smoothing
  // mixes in neighbours. A painted part cut too tightly would differ there.
  shown->setScaleX(1 / 1.1);
  shown->setScaleY(1 / 1.1);
  shown->setX(0.4);
  rt::Sprite scene;
  // An opaque backdrop, so a wrong blend at the edge changes the visible colour.
  scene.addChild(square(0, 0, 100, 0x2040C0));
  scene.addChild(shown);
  const auto paint = [&] {
    BitmapData target(100, 100, true, 0);
    target.draw(scene);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) pixels.push_back(target.getPixel32(x, y));
    return pixels;
  };
  const auto part = paint();
  // From here the whole rectangle counts as inked, so the second paint() goes the full way and
  // serves as the reference for the first.
  data->changed();  // the data no longer knows where its pixels are
  EXPECT_EQ(data->inkedArea(), data->rect());
  EXPECT_EQ(part, paint());

  // Clearing the whole bitmap makes its content known again, so the inked area returns from
  // everything to nothing.
  data->fillRect(data->rect(), 0);
  EXPECT_TRUE(data->inkedArea().isEmpty());
}

}  // namespace
