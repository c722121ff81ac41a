#pragma once
#include "runtime/display/DisplayObject.h"
#include "runtime/display/GraphicsHolder.h"

namespace rt {

// A display object made only of vector drawing; not a pointer target itself (its parent is).
class Shape : public GraphicsHolder<DisplayObject> {
 public:
  bool isInteractive() const override { return false; }
};

}  // namespace rt
