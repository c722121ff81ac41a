#pragma once
#include <memory>

#include "common/ui/buttons/ResultButton.h"

namespace lexmoor {

// The overlay's information button. Its label comes in three wordings: German (also for
// French), Russian, and English for the rest.
class InfoLight : public ResultButton {
 public:
  explicit InfoLight(std::shared_ptr<rt::MovieClip> art);
  void setLangNew();
  // The mark that a challenge waits.
  void showExclamation(bool shown);
};

}  // namespace lexmoor
