/*
 * Checks the live display objects that Symbols::create builds: children found by name, text
 * fields, frames, playback, drawing and hit tests. A test creates a symbol, finds its parts
 * through childAs or by index, and reads their state or renders onto a canvas. The playback test
 * moves time forward through the Scheduler instead of waiting.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <array>

#include "runtime/art/SymbolArt.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Scheduler.h"
#include "support/TestSupport.h"
#include "ArtCanvas.h"

namespace {

using SymbolsTest = lexmoor::test::RuntimeFixture;

// Gives null both when no child has the name and when the child is of another type, so an
// ASSERT_TRUE on the result covers both.
template <typename T>
std::shared_ptr<T> childAs(const rt::DisplayObjectContainer& parent, const std::string& name) {
  return std::dynamic_pointer_cast<T>(parent.getChildByName(name));
}

using Canvas = lexmoor::test::ArtCanvas;

TEST_F(SymbolsTest, NamedChildrenAreReachableByNameAtTheirOffsets) {
  auto dialog = rt::Symbols::create("TestDialog");
  auto cancel = childAs<rt::MovieClip>(*dialog, "cancel_mc");
  ASSERT_TRUE(cancel);
  EXPECT_DOUBLE_EQ(cancel->x(), 120);
  EXPECT_DOUBLE_EQ(cancel->y(), -70);
  EXPECT_DOUBLE_EQ(cancel->alpha(), 0.5);
  auto bounds = cancel->getBounds(dialog.get());
  // The circle reaches 16 to either side of its clip's origin at x 120, so in the dialog it starts
  // at 120 - 16 = 104 and is 32 wide.
  EXPECT_NEAR(bounds.x, 104, 0.5);
  EXPECT_NEAR(bounds.width, 32, 0.5);
  EXPECT_FALSE(childAs<rt::MovieClip>(*dialog, "hidden_mc")->visible());
  EXPECT_EQ(dialog->getChildByName("g1234"), nullptr);

  auto button = rt::Symbols::create("TestButton");
  auto icon = childAs<rt::MovieClip>(*button, "icon_mc");
  ASSERT_TRUE(icon);
  auto shine = childAs<rt::MovieClip>(*icon, "shine_mc");
  ASSERT_TRUE(shine) << "a named group inside a named child is that child's child";
  EXPECT_DOUBLE_EQ(shine->scaleX(), 0.5);
  EXPECT_NE(rt::Symbols::create("TestButton").get(), button.get()) << "each call makes a new instance";
}

TEST_F(SymbolsTest, TextsBecomeTextFields) {
  auto dialog = rt::Symbols::create("TestDialog");
  auto title = childAs<rt::TextField>(*dialog, "title_txt");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text(), "Title");
  EXPECT_EQ(title->getTextFormat().font, "Quillory");
  EXPECT_DOUBLE_EQ(title->getTextFormat().size, 28);
  EXPECT_EQ(title->getTextFormat().color, 0xFFEB3Bu);
  EXPECT_DOUBLE_EQ(title->fieldWidth(), 240);
  EXPECT_DOUBLE_EQ(title->x(), -120);
  auto name = childAs<rt::TextField>(*dialog, "name_txt");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->type(), rt::TextFieldType::Input);
  EXPECT_EQ(name->maxChars(), 12);
}

TEST_F(SymbolsTest, FrameGroupsShowOnlyOnTheirFrame) {
  auto button = rt::Symbols::create("TestButton");
  ASSERT_EQ(button->totalFrames(), 2);
  EXPECT_FALSE(button->isPlaying());
  // Children: frame 1 art, frame 2 art, icon, label.
  auto up = button->getChildAt(0);
  auto down = button->getChildAt(1);
  EXPECT_TRUE(up->visible());
  EXPECT_FALSE(down->visible());
  // Moving to a label switches which frame art is visible; both pieces stay in the child list, so
  // the icon keeps index 2.
  button->gotoAndStop("down");
  EXPECT_EQ(button->currentFrame(), 2);
  EXPECT_FALSE(up->visible());
  EXPECT_TRUE(down->visible());
  EXPECT_EQ(button->getChildAt(2)->name(), "icon_mc");
}

TEST_F(SymbolsTest, IntroHasAPictureAndReportsFinishOnItsTenthFrame) {
  auto intro = rt::Symbols::create("Intro");
  ASSERT_TRUE(intro->getChildByName("picture"));
  ASSERT_GE(intro->totalFrames(), 10);
  int finished = 0;
  int frameAtFinish = 0;
  // Captures intro by reference, so the clip does not hold a shared pointer to itself.
  intro->addEventListener("finish", [&](rt::Event&) {
    ++finished;
    frameAtFinish = intro->currentFrame();
  });
  intro->play();
  // The step is long enough to reach frame 10, and the checks after it show that the clip stopped
  // there and reported once.
  rt::Scheduler::instance().advance(1000);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(frameAtFinish, 10);
  EXPECT_EQ(intro->currentFrame(), 10);
  EXPECT_FALSE(intro->isPlaying());
}

TEST_F(SymbolsTest, ArtRendersWhereItIsAndNowhereElse) {
  auto dot = rt::Symbols::create("TestDot");
  Canvas canvas(40, 40);
  rt::RenderState state;
  dot->setX(10);
  dot->setY(20);
  dot->render(canvas.cr, state);
  // The dot, in opaque red, starts at (10, 20): one pixel is taken inside it, one to the left and
  // one below.
  EXPECT_EQ(canvas.pixel(15, 25), 0xFFFF0000u);
  EXPECT_EQ(canvas.pixel(5, 25), 0u);
  EXPECT_EQ(canvas.pixel(15, 35), 0u);

  // Scaled up, the cached art is redrawn at the new scale, so its edge stays sharp.
  Canvas big(100, 100);
  dot->setX(0);
  dot->setY(0);
  dot->setScaleX(8);
  dot->setScaleY(8);
  dot->render(big.cr, state);
  // The dot is 10 wide, so at scale 8 its right edge is at 80: pixel 79 is still full red and
  // pixel 80 is empty.
  EXPECT_EQ(big.pixel(79, 40), 0xFFFF0000u);
  EXPECT_EQ(big.pixel(80, 40), 0u);
}

TEST_F(SymbolsTest, ArtIsHitWhereItsShapeIsNotInItsCorners) {
  auto dialog = rt::Symbols::create("TestDialog");
  auto cancel = childAs<rt::MovieClip>(*dialog, "cancel_mc");
  auto art = std::dynamic_pointer_cast<rt::SymbolArt>(cancel->getChildAt(0));
  ASSERT_TRUE(art);
  // The circle has a radius of 16: (0, 14) is within it, while (15, 15) is about 21.2 from the
  // centre.
  EXPECT_TRUE(art->hitTestSelf(0, 0));
  EXPECT_TRUE(art->hitTestSelf(0, 14));
  EXPECT_FALSE(art->hitTestSelf(15, 15)) << "outside the circle, inside its box";
}

TEST_F(SymbolsTest, IntroPictureShowsLightTilesOnADarkBackground) {
  auto intro = rt::Symbols::create("Intro");
  Canvas canvas(640, 1136);
  intro->render(canvas.cr, rt::RenderState{});
  // Splits a pixel into red, green and blue and leaves alpha out, so each channel can be held to a
  // brightness limit.
  auto channels = [](std::uint32_t p) { return std::array<int, 3>{int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)}; };
  for (int c : channels(canvas.pixel(84, 531))) EXPECT_GT(c, 180) << "the first tile";
  for (int c : channels(canvas.pixel(20, 100))) EXPECT_LT(c, 90) << "the background";
}

TEST_F(SymbolsTest, EveryShippedSymbolLoads) {
  for (const std::string& name : rt::Symbols::names()) {
    EXPECT_NO_THROW(rt::Symbols::create(name)) << name;
  }
  EXPECT_THROW(rt::Symbols::create("NoSuchSymbol"), rt::SymbolError);
}

}  // namespace
