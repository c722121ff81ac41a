/*
 * Builds themes under three screen classes and checks the tables, art, colours, fonts and sound
 * they hand out. The class is held in two static flags, which must be set before a theme is
 * constructed, because construction fills the tables of the class in force, and must stay set
 * while the getters are read. Colours and fonts also depend on the stored font selection, so the
 * tests on them create a Settings object first. The last test follows a theme through disposal,
 * when its art leaves the display list and its flattened bitmaps are freed.
 */
#include <gtest/gtest.h>

#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/themes/JungleEN.h"
#include "games/lexmoor/themes/OktoberfestEN.h"
#include "games/lexmoor/themes/SpaceEN.h"
#include "games/lexmoor/themes/ThemeCatalogue.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/sound/Sound.h"
#include "support/TestSupport.h"

namespace {
using lexmoor::LexmoorMain;
using lexmoor::ThemeInstance;

// The two flags together name a class. Tall is true for 1136 alone, and 960 and 1067 differ in
// oldScreen.
struct ScreenClass {
  const char* name;
  bool oldScreen;
  bool tall;
};
const ScreenClass kClasses[] = {{"1136", true, true}, {"960", true, false}, {"1067", false, false}};

// Both statics are written together, so no flag of the previous class is left behind. A call
// changes nothing in themes already built except which of their tables the getters read.
void enterClass(const ScreenClass& c) {
  ThemeInstance::oldScreen = c.oldScreen;
  LexmoorMain::isIPHONE5 = c.tall;
}

class ThemeInstanceTest : public lexmoor::test::RuntimeFixture {
 protected:
  // The flags are static and would leak into later tests, so the 1136 class is put back before the
  // base fixture shuts down.
  void TearDown() override {
    enterClass(kClasses[0]);
    RuntimeFixture::TearDown();
  }
};

// Every theme builds in every class with all its tables, art and sound, and only the tables of
// the class in force.
TEST_F(ThemeInstanceTest, EveryThemeFillsItsTablesInEveryClass) {
  for (const auto& sc : kClasses) {
    // Must come before entry.make(), since the constructor fills the tables for the flags it
    // finds.
    enterClass(sc);
    for (const auto& entry : lexmoor::themeCatalogue()) {
      SCOPED_TRACE(std::string(entry.keyName) + " " + sc.name);
      auto theme = entry.make();
      const auto& v = entry.values();
      ASSERT_TRUE(theme->background());
      for (const auto* tool : {&theme->newGameTools(), &theme->menuTools(), &theme->hintTools()}) {
        // ASSERT leaves the test on a null pointer, because the next line dereferences it. The
        // same holds for the other ASSERT checks in this loop.
        ASSERT_TRUE(tool->art);
        EXPECT_EQ(tool->art->totalFrames(), 2);
      }
      ASSERT_TRUE(theme->successSound);
      EXPECT_TRUE(theme->successSound->hasRecipe()) << theme->successSoundName;
      EXPECT_FALSE(theme->timer().fontFamily.empty());
      EXPECT_EQ(theme->infoMessy().fontFamily, "Arial Unicode MS");
      EXPECT_EQ(theme->infoMessy().centerX, 320);
      EXPECT_EQ(theme->menuToolsEasy().columns, 3);
      EXPECT_EQ(theme->menuToolsEasy().rowsPerColumn, 5);
      EXPECT_EQ(theme->selectColorsSearchTable.foundColors, v.foundColors);
      if (v.flattens) {
        // The runtime type tells the two kinds of theme apart: a flattened background is a Bitmap,
        // while one drawn live is some other display object, for which the cast gives null.
        auto flat = std::dynamic_pointer_cast<rt::Bitmap>(theme->background());
        ASSERT_TRUE(flat);
        // The background is the lowest layer and may be opaque, but the over layer needs its alpha
        // channel or it would hide the letters beneath it.
        EXPECT_FALSE(flat->bitmapData()->transparent());
        ASSERT_TRUE(theme->overBackground);
        EXPECT_TRUE(theme->overBackground->bitmapData()->transparent());
      } else {
        EXPECT_FALSE(std::dynamic_pointer_cast<rt::Bitmap>(theme->background()));
        EXPECT_FALSE(theme->overBackground);
      }
    }
  }
}

// Construction and reading each consult the class flags. A theme built as 1067 and read as 1136
// therefore looks into tables that were never filled, which is why a class change needs a new
// theme.
TEST_F(ThemeInstanceTest, The1067ClassHasTablesOfItsOwn) {
  enterClass(kClasses[2]);
  lexmoor::JungleEN medium;
  EXPECT_EQ(medium.posSearchTable().b, 175);
  enterClass(kClasses[0]);
  EXPECT_FALSE(medium.background());  // the plain tables stay empty in the 1067 class
  lexmoor::JungleEN tall;
  EXPECT_EQ(tall.posSearchTable().b, 205);
  EXPECT_EQ(tall.tableCellDim().b, 54.3);
}

// The position in the colour list belongs to the theme object: it runs on across puzzles while the
// object lives, and a newly built theme starts again at the first colour.
TEST_F(ThemeInstanceTest, ColourfulLinesCycleAndTheCycleOutlivesAPuzzle) {
  auto controller = std::make_shared<rt::EventDispatcher>();
  lexmoor::Settings settings(controller, "none");
  settings.setFontSelect("default", "colorful");
  lexmoor::JungleEN jungle;
  const auto colors = jungle.selectColorsSearchTable.foundColors;
  ASSERT_EQ(colors.size(), 4u);
  // Five reads of four colours give the indexes 0, 1, 2, 3, 0, so the wrap at the end of the list
  // is covered and the next read is index 1.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(jungle.foundColor(), colors[i % 4]);
  // The next puzzle reads on from where the last one stopped: the second colour.
  EXPECT_EQ(jungle.foundColor(), colors[1]);
  lexmoor::JungleEN fresh;
  EXPECT_EQ(fresh.foundColor(), colors[0]);
}

TEST_F(ThemeInstanceTest, MonochromeTakesTheThemeColourOrTheFirstOfTheList) {
  auto controller = std::make_shared<rt::EventDispatcher>();
  lexmoor::Settings settings(controller, "none");
  settings.setFontSelect("default", "monochrome");
  lexmoor::JungleEN jungle;
  lexmoor::SpaceEN space;
  lexmoor::OktoberfestEN oktoberfest;
  // Three rounds, because a single read could not show whether monochrome steps through the list.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(jungle.foundColor(), 0xC34103);
    EXPECT_EQ(space.foundColor(), 0x71A426);
    EXPECT_EQ(oktoberfest.foundColor(), 0xF29823);
  }
  settings.setFontSelect("default", "colorful");
  EXPECT_EQ(space.foundColor(), 0x71A426);  // the cycle did not move meanwhile
}

// The theme is built once and the selection changed twice afterwards, so a font stored at
// construction would fail here. The grid font goes from FreeSerif at 42 to Quillory at 36 on the
// same object.
TEST_F(ThemeInstanceTest, FontsFollowTheFontStyleAtEveryRead) {
  auto controller = std::make_shared<rt::EventDispatcher>();
  lexmoor::Settings settings(controller, "none");
  lexmoor::OktoberfestEN theme;
  settings.setFontSelect("serif", "colorful");
  EXPECT_EQ(theme.fontSearchTable().fontFamily, "FreeSerif");
  EXPECT_EQ(theme.fontSearchTable().fontSize, 42);
  EXPECT_EQ(theme.menuToolsHard().fontFamily, "FreeSerif");
  EXPECT_EQ(theme.menuToolsHard().fontSize, 25);
  settings.setFontSelect("fancy", "colorful");
  EXPECT_EQ(theme.fontSearchTable().fontFamily, "Quillory");
  EXPECT_EQ(theme.fontSearchTable().fontSize, 36);
  EXPECT_EQ(theme.menuToolsEasy().fontSize, 24);
  // The two word-list getters share one table and differ only in its y.
  lexmoor::WordListTable easy = theme.menuToolsEasy();
  // Both results are copies, so the assignment to easy.y below leaves the theme's own table as it
  // was.
  lexmoor::WordListTable hard = theme.menuToolsHard();
  EXPECT_EQ(easy.y, theme.tables().menuToolsHard.yOther);
  EXPECT_EQ(hard.y, theme.tables().menuToolsHard.yHard);
  easy.y = hard.y;
  EXPECT_EQ(easy.width, hard.width);
  EXPECT_EQ(easy.x, hard.x);
  EXPECT_EQ(easy.openTint, hard.openTint);
  EXPECT_EQ(theme.specialScale(), (std::vector<double>{1, 1, 0}));
}

TEST_F(ThemeInstanceTest, DisposeDetachesArtAndFreesTheFlattenedBitmaps) {
  auto holder = std::make_shared<rt::Sprite>();
  // The entry at this index has to be a flattening theme, since its over layer is added to the
  // holder and dereferenced below.
  auto school = lexmoor::themeCatalogue()[9].make();
  holder->addChild(school->background());
  holder->addChild(school->overBackground);
  holder->addChild(school->menuTools().art);
  // These two references keep the bitmaps reachable after dispose(), which clears the theme's own
  // pointers. Without them the freed bitmap data could not be examined.
  auto back = std::dynamic_pointer_cast<rt::Bitmap>(school->background());
  auto over = school->overBackground;
  school->dispose();
  EXPECT_EQ(holder->numChildren(), 0);
  EXPECT_TRUE(back->bitmapData()->disposed());
  EXPECT_TRUE(over->bitmapData()->disposed());
  EXPECT_FALSE(school->background());
  EXPECT_FALSE(school->overBackground);
  EXPECT_FALSE(school->menuTools().art);
  EXPECT_FALSE(school->successSound);
}

}  // namespace
