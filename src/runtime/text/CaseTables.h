#pragma once
#include <span>

namespace rt::detail {

// Characters start, start + stride, ... end map to themselves plus delta.
struct CaseRange {
  char32_t start;
  char32_t end;
  int delta;
  int stride;
};

extern const std::span<const CaseRange> upperRanges;
extern const std::span<const CaseRange> lowerRanges;

}  // namespace rt::detail
