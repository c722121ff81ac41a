#pragma once
#include <memory>

#include "common/ui/buttons/ResultButton.h"

namespace lexmoor {

// A row of the list chooser: a text button with a check mark, driven by its list (no pointer
// handling of its own).
class SettingsText : public ResultButton {
 public:
  explicit SettingsText(std::shared_ptr<rt::MovieClip> art = nullptr);
};

}  // namespace lexmoor
