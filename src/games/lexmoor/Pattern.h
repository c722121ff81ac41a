#pragma once
#include <array>

namespace lexmoor {

// One straight segment of the grid in which a word could lie.
struct Pattern {
  static constexpr int kMaxLength = 10;
  static constexpr char32_t kFree = U'?';

  int x = 0;
  int y = 0;
  int direction = 0;  // index into DirectionTable::all()
  int pattLen = 0;
  int freedom = 0;    // lowered as letters are written into the segment
  int randPos = 0;    // drawn once, orders the first shuffle
  std::array<char32_t, kMaxLength> mask{};  // kFree or the letter already in the cell
};

}  // namespace lexmoor
