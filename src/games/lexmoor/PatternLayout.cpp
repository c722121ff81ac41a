/*
 * Lists every straight segment that a grid and level allow, then inverts that list into a per-cell
 * index. Segment numbers are positions in segments_, so the index is built last, once the list is
 * complete. Layouts are cached by size and level and shared by all callers.
 */
#include "games/lexmoor/PatternLayout.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "games/lexmoor/DirectionTable.h"
#include "games/lexmoor/Pattern.h"

namespace lexmoor {
namespace {
// Stored as Segment::direction and used to index DirectionTable::all(), so the order here must
// match that table.
enum Dir { EE, SS, WW, NN, NE, SE, SW, NW };
}  // namespace

// The lock also covers construction, so two threads cannot build the same layout twice. Entries
// are never erased, which keeps returned references valid.
const PatternLayout& PatternLayout::of(int width, int height, int level) {
  static std::mutex mutex;
  static std::map<std::tuple<int, int, int>, std::unique_ptr<const PatternLayout>> layouts;
  std::lock_guard lock(mutex);
  auto& layout = layouts[{width, height, level}];
  if (!layout) layout = std::make_unique<const PatternLayout>(width, height, level);
  return *layout;
}

PatternLayout::PatternLayout(int width, int height, int level) : height_(std::max(0, height)) {
  const int W = std::max(0, width);
  const int H = height_;
  // Creation order counts: callers draw one random number per segment in this order, so reordering
  // the loops changes the puzzle a given random sequence yields.
  if (level == 2) {
    for (int x = 0; x < W; ++x) {
      // The nearer edge limits a diagonal: from (7, 2) on a 10 x 10 grid, SE has min(3, 8) = 3
      // cells, giving lengths 2 and 3.
      for (int y = 0; y < H; ++y) addSegments(x, y, SE, std::min(W - x, H - y));
      for (int y = H - 1; y >= 0; --y) addSegments(x, y, NW, std::min(x + 1, y + 1));
    }
    for (int x = 0; x < W; ++x) {
      for (int y = 0; y < H; ++y) addSegments(x, y, SW, std::min(x + 1, H - y));
      for (int y = H - 1; y >= 0; --y) addSegments(x, y, NE, std::min(W - x, y + 1));
    }
  }
  for (int x = 0; x < W; ++x) {
    for (int y = 0; y < H; ++y) addSegments(x, y, SS, H - y);
    if (level >= 1) {
      for (int y = H - 1; y >= 0; --y) addSegments(x, y, NN, y + 1);
    }
  }
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) addSegments(x, y, EE, W - x);
    if (level >= 1) {
      for (int x = W - 1; x >= 0; --x) addSegments(x, y, WW, x + 1);
    }
  }
  buildCrossings(W);
}

void PatternLayout::addSegments(int x, int y, int direction, int maxLength) {
  // Room for fewer than two cells adds nothing.
  for (int len = 2; len <= std::min(maxLength, Pattern::kMaxLength); ++len) segments_.push_back({x, y, direction, len});
}

// One flat table: the crossings of cell c are entries_[start_[c] .. start_[c + 1]).
void PatternLayout::buildCrossings(int width) {
  const auto& dirs = DirectionTable::all();
  const auto cellsOf = [&](const Segment& s, auto&& visit) {
    const auto& dir = dirs[static_cast<std::size_t>(s.direction)];
    for (int i = 0; i < s.pattLen; ++i) visit(cell(s.x + i * dir.incX, s.y + i * dir.incY));
  };
  start_.assign(static_cast<std::size_t>(width * height_) + 1, 0);
  // Counts go one slot late so that the running sum turns them into start offsets: counts 2, 0, 3
  // become 0, 2, 2, 5.
  for (const auto& s : segments_) cellsOf(s, [&](std::size_t c) { ++start_[c + 1]; });
  for (std::size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
  entries_.resize(start_.back());
  // A copy serves as the write cursors, leaving start_ intact; ascending p keeps each cell's
  // entries in creation order.
  auto fill = start_;
  for (std::size_t p = 0; p < segments_.size(); ++p) {
    cellsOf(segments_[p], [&](std::size_t c) { entries_[fill[c]++] = static_cast<int>(p); });
  }
}

}  // namespace lexmoor
