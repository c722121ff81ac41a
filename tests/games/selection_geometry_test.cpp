/*
 * Checks the arithmetic that turns a finger drag into a run of cells on the letter grid. Points
 * are measured from the grid's top left corner in the same units as the cell size, while cells
 * count columns and rows from 0. A drag end or a cell under a point is an optional, empty when the
 * finger is too far below the grid. Selection cells and length are static and need no grid,
 * whereas straightness depends on the grid's size.
 */
#include <gtest/gtest.h>

#include "games/lexmoor/SelectionGeometry.h"

namespace lexmoor {
// Stands in the namespace of GridCell so that argument-dependent lookup finds it when a failed
// check prints a cell.
std::ostream& operator<<(std::ostream& out, const GridCell& c) { return out << "(" << c.column << ", " << c.row << ")"; }
}  // namespace lexmoor

namespace {
using lexmoor::GridCell;
using lexmoor::GridPoint;
using lexmoor::SelectionGeometry;

struct DragCase {
  const char* what;
  int cellWidth;
  int cellHeight;
  GridCell start;
  GridPoint finger;
  GridCell end;
};

// A finger on a cell in line with the start keeps that cell; otherwise the end snaps to one of
// eight directions. The limits differ between quadrants: 22 degrees gives a diagonal below right
// but a horizontal above right, so a change to one limit must not be copied to the others.
TEST(SelectionGeometry, DragEndsKeepOrSnapToEightDirections) {
  // Angles are taken from the centre of the start cell. For (5, 5) with cells of 60 by 54 that is
  // (330, 297); the finger at (561.8, 390.7) is 231.8 right and 93.7 down, which is 22 degrees and
  // 250 units. A diagonal step is about 80.7 units, so three steps fit and the end is (8, 8).
  const DragCase cases[] = {
      {"22 degrees below right: diagonal", 60, 54, {5, 5}, {561.8, 390.7}, {8, 8}},
      {"22 degrees above right: horizontal", 60, 54, {5, 5}, {561.8, 203.3}, {9, 5}},
      {"22 degrees above left: horizontal", 60, 54, {5, 5}, {98.2, 203.3}, {1, 5}},
      {"24 degrees above left: diagonal", 60, 54, {5, 5}, {101.6, 195.3}, {2, 2}},
      {"70 degrees below right: vertical", 60, 54, {5, 5}, {415.5, 531.9}, {5, 9}},
      {"66 degrees above right: diagonal", 60, 54, {5, 5}, {431.7, 68.6}, {8, 2}},
      {"below the grid: pulled back along the diagonal", 60, 54, {7, 8}, {590, 640}, {8, 9}},
      {"square cells: diagonal of 130 units", 60, 60, {0, 0}, {200, 120}, {2, 2}},
      {"next cell, a little higher: kept", 60, 54, {5, 5}, {395, 275}, {6, 5}},
      {"exact diagonal cell: kept", 60, 54, {5, 5}, {150, 110}, {2, 2}},
  };
  for (const auto& c : cases) {
    const SelectionGeometry geometry(10, 10, c.cellWidth, c.cellHeight);
    const auto end = geometry.dragEnd(c.start, c.finger);
    ASSERT_TRUE(end.has_value()) << c.what;
    EXPECT_EQ(*end, c.end) << c.what;
  }
}

TEST(SelectionGeometry, DragFarBelowTheGridHasNoEnd) {
  const SelectionGeometry geometry(10, 10, 60, 54);
  // Ten rows end at 540 and three more row heights at 702; the finger at 703 is just beyond that.
  EXPECT_FALSE(geometry.dragEnd({5, 5}, {300, 13 * 54 + 1}).has_value());
}

TEST(SelectionGeometry, CellUnderPointIsLimitedToTheGrid) {
  const SelectionGeometry geometry(10, 9, 60, 54);
  struct Case {
    GridPoint point;
    std::optional<GridCell> cell;
  };
  // Left, right and above, the point is pulled to the nearest edge cell. Below, this holds only
  // for three row heights: nine rows end at 486, so 647.9 still gives row 8 and 648 gives nothing.
  const Case cases[] = {
      {{0, 0}, GridCell{0, 0}},
      {{599.9, 485.9}, GridCell{9, 8}},
      {{-40, 100}, GridCell{0, 1}},
      {{700, 100}, GridCell{9, 1}},
      {{100, -20}, GridCell{1, 0}},
      {{100, 9 * 54}, GridCell{1, 8}},           // first row height below the grid
      {{100, 12 * 54 - 0.1}, GridCell{1, 8}},    // still within three row heights
      {{100, 12 * 54}, std::nullopt},            // far below
  };
  for (const auto& c : cases) {
    EXPECT_EQ(geometry.cellUnderPoint(c.point), c.cell) << c.point.x << ", " << c.point.y;
  }
}

TEST(SelectionGeometry, CellsRunFromStartToEnd) {
  const std::vector<GridCell> diagonal{{2, 7}, {3, 6}, {4, 5}, {5, 4}, {6, 3}};
  EXPECT_EQ(SelectionGeometry::selectionCells({2, 7}, {6, 3}), diagonal);
  // The order follows the drag, so swapping the ends reverses the list. Code that reads letters
  // from it depends on this.
  EXPECT_EQ(SelectionGeometry::selectionCells({6, 3}, {2, 7}), (std::vector<GridCell>(diagonal.rbegin(), diagonal.rend())));
  EXPECT_EQ(SelectionGeometry::selectionCells({4, 1}, {4, 4}), (std::vector<GridCell>{{4, 1}, {4, 2}, {4, 3}, {4, 4}}));
  EXPECT_EQ(SelectionGeometry::selectionCells({4, 4}, {2, 4}), (std::vector<GridCell>{{4, 4}, {3, 4}, {2, 4}}));
  EXPECT_EQ(SelectionGeometry::selectionCells({3, 3}, {3, 3}), (std::vector<GridCell>{{3, 3}}));
  // A crooked pair rounds its rows, halves upward.
  EXPECT_EQ(SelectionGeometry::selectionCells({0, 0}, {4, 2}),
            (std::vector<GridCell>{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}));
}

// The length is a distance, not a count of cells: nine steps in a row cover ten cells but give 9.
// The long diagonal is 12.73 and gives 12.
TEST(SelectionGeometry, LengthIsTheFlooredDistanceInCells) {
  EXPECT_EQ(SelectionGeometry::selectionLength({3, 3}, {3, 3}), 0);
  EXPECT_EQ(SelectionGeometry::selectionLength({0, 0}, {0, 9}), 9);
  EXPECT_EQ(SelectionGeometry::selectionLength({0, 0}, {3, 3}), 4);  // 4.24
  EXPECT_EQ(SelectionGeometry::selectionLength({9, 9}, {0, 0}), 12);
}

TEST(SelectionGeometry, StraightnessBandAdmitsOnlyTrueLinesOnSmallGrids) {
  struct Case {
    int columns;
    GridCell start;
    GridCell end;
    bool straight;
  };
  // The band around a diagonal is narrow. In cells, 20 by 19 lies about 1.5 degrees off and is
  // admitted, while 20 by 18 lies 3 degrees off and is not. On ten columns the nearest miss, 9 by
  // 8, is already 3.4 degrees off. An end outside the grid is never straight, as with column 10 of
  // 10 or row -1, and a single cell counts as straight.
  const Case cases[] = {
      {10, {0, 0}, {9, 0}, true},    {10, {2, 2}, {2, 8}, true},   {10, {0, 0}, {7, 7}, true},
      {10, {7, 0}, {0, 7}, true},    {10, {0, 0}, {9, 8}, false},  {10, {0, 0}, {3, 2}, false},
      {10, {0, 0}, {10, 0}, false},  {10, {0, -1}, {0, 3}, false}, {10, {4, 4}, {4, 4}, true},
      {25, {0, 0}, {21, 20}, true},  {25, {0, 0}, {20, 19}, true}, {25, {0, 0}, {20, 18}, false},
  };
  for (const auto& c : cases) {
    const SelectionGeometry geometry(c.columns, 25, 60, 54);
    EXPECT_EQ(geometry.isStraight(c.start, c.end), c.straight) << c.columns << " columns, " << c.start << " to " << c.end;
  }
}

}  // namespace
