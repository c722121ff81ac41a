#include <gtest/gtest.h>

#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/themes/ThemeCatalogue.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

namespace {

// Background art must stay inside its design canvas: a flattening theme sizes its background and
// over bitmaps by the art's bounds, so anything drawn past the edge only makes them bigger.
TEST(ThemeArt, BackgroundsStayInsideTheirCanvas) {
  for (const auto& theme : lexmoor::themeCatalogue()) {
    const auto& v = theme.values();
    const std::pair<const lexmoor::ThemeClassValues*, double> classes[] = {{&v.tall, 1136}, {&v.small, 960}, {&v.medium, 1067}};
    for (const auto& [values, height] : classes) {
      const std::string name = values->art.background;
      SCOPED_TRACE(name);
      auto art = rt::Symbols::create(name);
      ASSERT_EQ(art->numChildren(), v.flattens ? 2 : 1);
      for (int i = 0; i < art->numChildren(); ++i) {
        auto bounds = art->getChildAt(i)->getBounds(art.get());
        EXPECT_GE(bounds.x, 0) << "child " << i;
        EXPECT_GE(bounds.y, 0) << "child " << i;
        EXPECT_LE(bounds.x + bounds.width, 640) << "child " << i;
        EXPECT_LE(bounds.y + bounds.height, height) << "child " << i;
      }
      // The background proper covers the whole canvas, so the flattened bitmap is opaque art everywhere.
      auto back = art->getChildAt(0)->getBounds(art.get());
      EXPECT_EQ(back.width, 640);
      EXPECT_EQ(back.height, height);
    }
  }
}

// Each tool-bar button has its normal and pressed look and shows whole on the screen where its
// theme puts it, also where the position lies left of the edge.
TEST(ThemeArt, ButtonsHaveTwoFramesAndShowWholeOnScreen) {
  for (const auto& theme : lexmoor::themeCatalogue()) {
    const auto& v = theme.values();
    for (const auto* values : {&v.tall, &v.small, &v.medium}) {
      const auto& l = values->layout;
      const std::pair<std::string, double> buttons[] = {
          {values->art.newGame, l.newGameX}, {values->art.hint, l.hintX}, {values->art.menu, l.menuX}};
      for (const auto& [name, x] : buttons) {
        SCOPED_TRACE(name);
        auto clip = rt::Symbols::create(name);
        EXPECT_EQ(clip->totalFrames(), 2);
        auto bounds = clip->getBounds(clip.get());
        EXPECT_GE(x + bounds.x, 0);
        EXPECT_LE(x + bounds.x + bounds.width, 640);
        EXPECT_GT(bounds.width, 60);
        EXPECT_GT(bounds.height, 60);
      }
    }
  }
}

// Themes are built per screen class here; the class statics go back to the start-up defaults.
class ThemeArtScreens : public ::testing::Test {
 protected:
  void TearDown() override {
    lexmoor::LexmoorMain::isIPHONE5 = false;
    lexmoor::ThemeInstance::oldScreen = true;
  }
};

// The over layer lies above the letters: it may frame the grid but must be clear over every cell.
TEST_F(ThemeArtScreens, OverLayersAreClearOverTheGrid) {
  struct Screen {
    bool isIPHONE5, oldScreen;
    int rows;
  };
  for (const Screen screen : {Screen{true, true, 10}, Screen{false, true, 9}, Screen{false, false, 10}}) {
    lexmoor::LexmoorMain::isIPHONE5 = screen.isIPHONE5;
    lexmoor::ThemeInstance::oldScreen = screen.oldScreen;
    for (const auto& entry : lexmoor::themeCatalogue()) {
      if (!entry.values().flattens) continue;
      SCOPED_TRACE(std::string(entry.keyName) + (screen.isIPHONE5 ? " 1136" : screen.oldScreen ? " 960" : " 1067"));
      auto theme = entry.make();
      ASSERT_TRUE(theme->overBackground);
      const auto& over = *theme->overBackground->bitmapData();
      const auto& pos = theme->posSearchTable();
      const auto& cell = theme->tableCellDim();
      int covered = 0;
      for (double y = pos.b; y < pos.b + screen.rows * cell.b; y += 2)
        for (double x = pos.a; x < pos.a + 10 * cell.a; x += 2)
          if ((over.getPixel32(static_cast<int>(x), static_cast<int>(y)) >> 24) != 0) ++covered;
      EXPECT_EQ(covered, 0);
      theme->dispose();
    }
  }
}

}  // namespace
