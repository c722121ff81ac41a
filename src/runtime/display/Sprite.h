#pragma once
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/GraphicsHolder.h"

namespace rt {

// A container with its own vector drawing beneath its children.
class Sprite : public GraphicsHolder<DisplayObjectContainer> {};

}  // namespace rt
