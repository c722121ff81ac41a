#pragma once
#include <memory>
#include <string>

#include "common/ui/buttons/ResultButton.h"

namespace lexmoor {

// A two-line settings row: title and addy on both looks, set through the text setters.
class WordListButt : public ResultButton {
 public:
  explicit WordListButt(std::shared_ptr<rt::MovieClip> art = nullptr);
  // The value line as the normal look shows it.
  std::string addyText() const;
};

}  // namespace lexmoor
