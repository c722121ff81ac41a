#pragma once
#include <cstddef>
#include <span>
#include <vector>

namespace lexmoor {

// Where the segments of one grid size and difficulty lie, in creation order, and which of them
// pass through each cell. It draws no random numbers, so one layout serves every puzzle.
class PatternLayout {
 public:
  struct Segment {
    int x = 0;
    int y = 0;
    int direction = 0;  // index into DirectionTable::all()
    int pattLen = 0;
  };

  // level: 0, 1 or 2 for the difficulties "0", "1" and "2". Built on first use, then kept.
  static const PatternLayout& of(int width, int height, int level);

  PatternLayout(int width, int height, int level);

  const std::vector<Segment>& segments() const { return segments_; }
  int height() const { return height_; }
  std::size_t cell(int x, int y) const { return static_cast<std::size_t>(x * height_ + y); }
  // Segments through the cell, in creation order; writing a letter lowers each one's freedom.
  std::span<const int> crossings(std::size_t cell) const {
    return {entries_.data() + start_[cell], start_[cell + 1] - start_[cell]};
  }

 private:
  void addSegments(int x, int y, int direction, int maxLength);
  void buildCrossings(int width);

  int height_;
  std::vector<Segment> segments_;
  std::vector<std::size_t> start_;  // per cell, into entries_
  std::vector<int> entries_;
};

}  // namespace lexmoor
