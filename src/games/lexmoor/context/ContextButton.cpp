/*
 * Sets up a button that ignores the mouse, children included, and discards any row number it is
 * given.
 */
#include "games/lexmoor/context/ContextButton.h"

namespace lexmoor {

ContextButton::ContextButton(std::shared_ptr<rt::MovieClip> art) : ResultButton(std::move(art), 0, false, true) {
  altSound = true;
  setMouseEnabled(false);
  setMouseChildren(false);
}

void ContextButton::setNewNumber(int, bool) {}

}  // namespace lexmoor
