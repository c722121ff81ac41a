/*
 * Combines boxes by comparing their edges, then turns the resulting edges back into position and
 * size.
 */
#include "runtime/display/Rectangle.h"

#include <algorithm>

namespace rt {

Rectangle Rectangle::unite(const Rectangle& other) const {
  if (isEmpty()) return other;
  if (other.isEmpty()) return *this;
  double l = std::min(x, other.x), t = std::min(y, other.y);
  double r = std::max(right(), other.right()), b = std::max(bottom(), other.bottom());
  return {l, t, r - l, b - t};
}

Rectangle Rectangle::intersection(const Rectangle& other) const {
  double l = std::max(x, other.x), t = std::max(y, other.y);
  double r = std::min(right(), other.right()), b = std::min(bottom(), other.bottom());
  // Boxes that merely touch do not overlap; the result is then the default box, not one with
  // negative size.
  if (r <= l || b <= t) return {};
  return {l, t, r - l, b - t};
}

}  // namespace rt
