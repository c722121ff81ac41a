#pragma once
#include <memory>

#include "common/ui/buttons/ResultButton.h"

namespace lexmoor {

// An item of the in-game menu: an overlay button with the menu's own click sound that takes no
// touches itself; the menu's row gesture presses, releases and taps it.
class ContextButton : public ResultButton {
 public:
  explicit ContextButton(std::shared_ptr<rt::MovieClip> art);

  // Rows of a list are renumbered; a menu item has no number to show.
  void setNewNumber(int no, bool invalid = false);
};

}  // namespace lexmoor
