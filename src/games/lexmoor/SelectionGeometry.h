#pragma once
#include <optional>
#include <vector>

namespace lexmoor {

struct GridCell {
  int column = 0;
  int row = 0;
  bool operator==(const GridCell&) const = default;
};

struct GridPoint {
  double x = 0;
  double y = 0;
};

// Where a touch lands on the letter grid and how a drag becomes a straight selection.
// Coordinates are relative to the top-left corner of cell (0, 0), y growing downward.
class SelectionGeometry {
 public:
  SelectionGeometry(int columns, int rows, int cellWidth, int cellHeight);

  GridPoint centre(GridCell cell) const;       // exact
  GridPoint wholeCentre(GridCell cell) const;  // truncated to whole units

  // Points just below the grid still reach the last row; further below there is no cell.
  std::optional<GridCell> cellUnderPoint(GridPoint p) const;
  // The end cell of a drag from start towards the finger, snapped to one of the eight
  // directions and pulled back into the grid; none when the finger is far below the grid.
  std::optional<GridCell> dragEnd(GridCell start, GridPoint finger) const;
  bool isStraight(GridCell start, GridCell end) const;

  static int selectionLength(GridCell start, GridCell end);
  static std::vector<GridCell> selectionCells(GridCell start, GridCell end);

 private:
  enum class Snap { Horizontal, Vertical, Diagonal };
  GridCell diagonalEnd(GridCell start, double dx, double dy, double d, double beta) const;
  GridCell pullBack(GridCell end, double dx, double dy) const;
  bool inside(GridCell c) const;

  int columns_;
  int rows_;
  int w_;
  int h_;
};

}  // namespace lexmoor
