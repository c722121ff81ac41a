/*
 * Converts between points and cells of the letter grid and bends free drags into straight lines. A
 * drag goes through dragEnd, which keeps an end that is already straight, or else picks
 * horizontal, vertical or diagonal from the drag's angle. Diagonals get their length from
 * diagonalEnd, and pullBack then brings the end inside the grid. Objects hold only the grid and
 * cell sizes and are not changed by any method.
 */
#include "games/lexmoor/SelectionGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "common/ui/Rounding.h"

namespace lexmoor {
namespace {
constexpr int kRowsBelowGrid = 3;

// Zero counts as positive; selectionCells multiplies the result by a zero offset in that case.
int sgn(double v) { return v < 0 ? -1 : 1; }
double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }
double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
// Rounds down, not towards zero: -5 with a unit of 40 gives -1, so points left of or above the
// grid are not mistaken for cell 0.
int floorDiv(double v, int unit) { return static_cast<int>(std::floor(v / unit)); }
}  // namespace

// Needs at least one column and one row, since the clamps in cellUnderPoint require a valid range,
// and cell sizes above zero, since they are divisors.
SelectionGeometry::SelectionGeometry(int columns, int rows, int cellWidth, int cellHeight)
    : columns_(columns), rows_(rows), w_(cellWidth), h_(cellHeight) {}

GridPoint SelectionGeometry::centre(GridCell c) const {
  // Dividing by 2.0 keeps the half: column 1 at width 35 is centred on 52.5, which wholeCentre
  // cuts to 52.
  return {c.column * w_ + w_ / 2.0, c.row * h_ + h_ / 2.0};
}

GridPoint SelectionGeometry::wholeCentre(GridCell c) const {
  const auto p = centre(c);
  return {std::trunc(p.x), std::trunc(p.y)};
}

bool SelectionGeometry::inside(GridCell c) const {
  return c.column >= 0 && c.column < columns_ && c.row >= 0 && c.row < rows_;
}

// Left, right and above are clamped to the nearest cell. With 10 rows, row 12 becomes row 9 and
// row 13 gives no cell.
std::optional<GridCell> SelectionGeometry::cellUnderPoint(GridPoint p) const {
  int column = std::clamp(floorDiv(p.x, w_), 0, columns_ - 1);
  int row = floorDiv(p.y, h_);
  if (row >= rows_ + kRowsBelowGrid) return std::nullopt;
  return GridCell{column, std::clamp(row, 0, rows_ - 1)};
}

// Rounded down, yet 0 only for the same cell: a diagonal neighbour is 1.41 away and gives 1.
int SelectionGeometry::selectionLength(GridCell start, GridCell end) {
  const int di = end.column - start.column;
  const int dj = end.row - start.row;
  return static_cast<int>(std::floor(std::sqrt(static_cast<double>(di * di + dj * dj))));
}

// Lists both ends and the cells between, one per column, or one per row when the column is fixed.
// (0,0) to (3,3) gives four cells. A line steeper than the diagonal skips rows.
std::vector<GridCell> SelectionGeometry::selectionCells(GridCell start, GridCell end) {
  const int di = end.column - start.column;
  const int dj = end.row - start.row;
  std::vector<GridCell> cells;
  if (di != 0) {
    for (int t = 0; t <= std::abs(di); ++t) {
      cells.push_back({start.column + sgn(di) * t,
                       start.row + sgn(dj) * roundHalfUp(static_cast<double>(t) * std::abs(dj) / std::abs(di))});
    }
  } else {
    for (int t = 0; t <= std::abs(dj); ++t) cells.push_back({start.column, start.row + sgn(dj) * t});
  }
  return cells;
}

bool SelectionGeometry::isStraight(GridCell start, GridCell end) const {
  if (!inside(start) || !inside(end)) return false;
  const int di = end.column - start.column;
  const int dj = end.row - start.row;
  if (di == 0 || dj == 0) return true;
  // Near-diagonals pass on long lines: 22 rows over 21 columns is about 1.048 and counts, while 11
  // over 10 is 1.1 and does not.
  const double ratio = std::abs(static_cast<double>(dj) / di);
  return ratio >= 0.95 && ratio <= 1.05;
}

std::optional<GridCell> SelectionGeometry::dragEnd(GridCell start, GridPoint finger) const {
  const auto under = cellUnderPoint(finger);
  if (!under) return std::nullopt;
  const int di = under->column - start.column;
  const int dj = under->row - start.row;
  // The cell offsets decide first: a cell already in one of the eight directions stays.
  if (di == 0 || dj == 0 || std::abs(di) == std::abs(dj)) return under;

  const auto s = centre(start);
  double fx = finger.x;
  double fy = finger.y;
  // A finger beyond the far edges is moved half a cell inside them, so the floorDiv calls below
  // yield a valid row or column.
  if (fy >= rows_ * h_) fy = rows_ * h_ - h_ / 2.0;
  if (fy <= 0) fy = 0;
  if (fx >= columns_ * w_) fx = columns_ * w_ - w_ / 2.0;
  if (fx <= 0) fx = 0;
  const double dx = fx - s.x;
  const double dy = fy - s.y;
  const double d = std::sqrt(dx * dx + dy * dy);
  // Avoids dividing by zero in the angle below.
  if (d == 0) return start;
  // The angle from the rightward axis, 0 to 180, is the same for up and down; the sign of dy tells
  // them apart. dx 30 and dy 40 give d 50 and about 53 degrees, a diagonal.
  const double beta = degrees(std::acos(dx / d));

  // The thresholds differ between the quadrants; their edges belong to the rule.
  Snap snap = Snap::Diagonal;
  // Up and to the right the bands are a little different: 22 degrees is horizontal here but
  // diagonal when dragging down and to the right.
  if (dy < 0 && dx > 0) {
    if (beta <= 23) snap = Snap::Horizontal;
    else if (beta >= 69) snap = Snap::Vertical;
  } else {
    if (beta <= 21 || beta >= 157) snap = Snap::Horizontal;
    else if (beta > 67 && beta < 112) snap = Snap::Vertical;
  }
  // Starting from start keeps the row for a horizontal end and the column for a vertical one.
  GridCell end = start;
  switch (snap) {
    case Snap::Horizontal:
      end.column = floorDiv(fx, w_);
      break;
    case Snap::Vertical:
      end.row = floorDiv(fy, h_);
      break;
    case Snap::Diagonal:
      end = diagonalEnd(start, dx, dy, d, beta);
      break;
  }
  return pullBack(end, dx, dy);
}

// Projects the drag onto the diagonal and turns that length into a sideways distance n. With
// square cells of 40, dx 100 and dy 60 give n = 80, so two columns and two rows. The result may
// lie outside the grid.
GridCell SelectionGeometry::diagonalEnd(GridCell start, double dx, double dy, double d, double beta) const {
  const auto s = centre(start);
  const double k = ((w_ + h_) / 2.0) / std::sqrt(static_cast<double>(w_ * w_ + h_ * h_));
  const double turn = 45.0 - beta;
  int g = roundHalfUp(std::cos(radians(turn)) * d * k);
  // For leftward drags the diagonal is at 135 degrees, where turn is -90 and the cosine is 0; the
  // sine carries the length there. Its negative sign is dropped by abs below.
  if (g < 0 || (dx < 0 && turn > -120 && turn < -67)) {
    g = roundHalfUp(std::sin(radians(turn)) * d * k);
  } else if (dy > 0 && dx < 0) {
    const double betaDown = degrees(std::acos(dy / d));
    g = roundHalfUp(std::cos(radians(betaDown - 45.0)) * d * k);
  }
  const int n = std::abs(g);
  const double ex = std::floor(s.x + sgn(dx) * n);
  // The vertical part is scaled by the cell's proportions, so equal counts of rows and columns
  // result when cells are not square.
  const double ey = std::floor(s.y + sgn(dy) * n * static_cast<double>(h_) / w_);
  GridCell end{floorDiv(ex, w_), floorDiv(ey, h_)};
  int oi = end.column - start.column;
  int oj = end.row - start.row;
  // Flooring can leave unequal offsets; the longer one wins, so 3 columns and 2 rows become 3 and
  // 3. An offset of 0 is left alone, which gives a horizontal or vertical end.
  if (std::abs(oi) < std::abs(oj) && oi != 0) {
    oi = sgn(oi) * std::abs(oj);
  } else if (std::abs(oj) < std::abs(oi) && oj != 0) {
    oj = sgn(oj) * std::abs(oi);
  }
  return {start.column + oi, start.row + oj};
}

// Only a diagonal end can lie outside; each step moves it back along its line.
GridCell SelectionGeometry::pullBack(GridCell end, double dx, double dy) const {
  int moves = 0;
  // Each overshoot on one axis is taken back on the other as well. With 10 columns and a drag down
  // and right, an end at column 11, row 8 moves two steps to column 9, row 6.
  for (moves = 0; end.column >= columns_; ++moves) --end.column;
  end.row += dy >= 0 ? -moves : moves;
  for (moves = 0; end.row >= rows_; ++moves) --end.row;
  end.column += dx >= 0 ? -moves : moves;
  for (moves = 0; end.column < 0; ++moves) ++end.column;
  end.row += dy >= 0 ? -moves : moves;
  for (moves = 0; end.row < 0; ++moves) ++end.row;
  end.column += dx >= 0 ? -moves : moves;
  return end;
}

}  // namespace lexmoor
