/*
 * Checks the numbers of the theme catalogue without building a theme or any art. Each theme is
 * measured in three screen classes, with the canvas height, row count and bubble gap of the class
 * taken from a table. The relations are given as ranges, so a theme may shift its parts a little
 * but not let them overlap.
 */
#include <gtest/gtest.h>

#include "games/lexmoor/themes/ThemeCatalogue.h"

namespace {
using lexmoor::ThemeClassValues;
using lexmoor::themeCatalogue;

struct ScreenClass {
  const char* name;
  double height;
  int rows;
  double bubbleGap;
  // Selects the values of this class from a theme, so one loop body serves the three classes.
  const ThemeClassValues& (*pick)(const lexmoor::ThemeValues&);
};

const ScreenClass kClasses[] = {
    {"1136", 1136, 10, 13, [](const lexmoor::ThemeValues& v) -> const ThemeClassValues& { return v.tall; }},
    {"960", 960, 9, 10, [](const lexmoor::ThemeValues& v) -> const ThemeClassValues& { return v.small; }},
    {"1067", 1067, 10, 7, [](const lexmoor::ThemeValues& v) -> const ThemeClassValues& { return v.medium; }},
};

// The layout relations every theme keeps so that grid, word list and tool bar never collide.
TEST(ThemeLayout, RelationsHoldInEveryThemeAndClass) {
  for (const auto& theme : themeCatalogue()) {
    for (const auto& sc : kClasses) {
      const auto& l = sc.pick(theme.values()).layout;
      SCOPED_TRACE(std::string(theme.keyName) + " " + sc.name);
      // Ten columns wide in every class: with cells of 60 the grid must start between 1 and 18 to
      // end between 601 and 618.
      double right = l.gridX + 10 * l.cellWidth;
      EXPECT_GE(right, 601);
      EXPECT_LE(right, 618);
      // Space between the last grid row and the word list. A grid at 205 with ten rows of 54.3
      // ends at 748, so the list may start between 766 and 825.
      double gap = l.listYOther - (l.gridY + sc.rows * l.cellHeight);
      EXPECT_GE(gap, 18);
      EXPECT_LE(gap, 77);
      EXPECT_GE(l.listYHard - l.listYOther, 0);
      EXPECT_LE(l.listYHard - l.listYOther, 6);
      EXPECT_EQ(sc.height - l.bubbleLowerEdge, sc.bubbleGap);
      EXPECT_GE(l.cellWidth, 57);
      EXPECT_LE(l.cellWidth, 60);
      // The tool bar sits below the five rows of the word list.
      double listBottom = l.listYHard + 5 * 27;
      EXPECT_LT(listBottom, std::min({l.newGameY, l.hintY, l.menuY, l.watchY}));
    }
  }
}

TEST(ThemeLayout, JungleMatchesItsPublishedPositions) {
  const auto& v = themeCatalogue()[3].values();
  EXPECT_EQ(v.tall.layout.gridY, 205);
  EXPECT_EQ(v.small.layout.cellHeight, 52);
  EXPECT_EQ(v.medium.layout.menuY, 908);
  EXPECT_EQ(v.medium.layout.cellHeight, 53.8);
}

// A negative shadowColor means no letter shadow.
TEST(ThemeLayout, OnlyParchmentCastsALetterShadowAndSixThemesFlatten) {
  int flattening = 0;
  for (const auto& theme : themeCatalogue()) {
    const auto& v = theme.values();
    EXPECT_EQ(v.shadowColor >= 0, std::string(theme.keyName) == "Parchment") << theme.keyName;
    flattening += v.flattens;
  }
  EXPECT_EQ(flattening, 6);
}

}  // namespace
