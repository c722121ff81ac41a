/*
 * A box stored as position and size, with right and bottom derived, so changing x or y moves it
 * whole.
 */
#pragma once
#include "runtime/display/Point.h"

namespace rt {

// Axis-aligned box; an empty one (width or height <= 0) is the identity of unite().
struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  // Right and bottom edges are excluded, so a point on the border of two adjoining boxes belongs
  // to just one.
  bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
  Rectangle unite(const Rectangle& other) const;
  Rectangle intersection(const Rectangle& other) const;
  Rectangle inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
  bool operator==(const Rectangle&) const = default;
};

}  // namespace rt
