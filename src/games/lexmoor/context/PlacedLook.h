#pragma once
#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"

namespace lexmoor {

// A screen's art marks where a kit button stands (and may carry its label); the button's look
// is its own symbol, put in beneath whatever the place already holds.
struct PlacedLook {
  // False, and nothing changes, when there is no such symbol.
  static bool dress(rt::MovieClip& place, const std::string& symbol);

  // Dresses the place and hands it to the button class T, which takes the place's spot among
  // its parent's children.
  template <typename T>
  static std::shared_ptr<T> become(const std::shared_ptr<rt::MovieClip>& place, const std::string& symbol) {
    auto* parent = place->parent();
    int index = parent ? parent->getChildIndex(place.get()) : -1;
    dress(*place, symbol);
    auto button = std::make_shared<T>(place);
    if (parent) parent->addChildAt(button, index);
    return button;
  }
};

}  // namespace lexmoor
