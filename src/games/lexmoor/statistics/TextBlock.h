#pragma once
#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace lexmoor {

// A block of the statistics and information screens made from editor art: a label `main_txt2`
// and under it the clip `bottom_mc`, which may hold the value `number_txt`.
class TextBlock : public rt::Sprite {
 public:
  const std::shared_ptr<rt::TextField>& main_txt() const { return label_; }
  const std::shared_ptr<rt::TextField>& number_txt() const { return value_; }
  const std::shared_ptr<rt::MovieClip>& bottom_mc() const { return bottom_; }

  // Places bottom_mc 5 below the label's last character that has a box; answers false, and
  // moves nothing, when no character has one.
  bool placeBelowLabel();
  // The laid-out height: vertical scale x (bottom_mc's y + its height).
  double blockHeight() const;
  // Sets the value as a bold first part and a regular second part.
  void setValue(const std::string& boldPart, const std::string& regularPart = "");

 protected:
  explicit TextBlock(const std::string& symbol);

 private:
  std::shared_ptr<rt::MovieClip> art_;
  std::shared_ptr<rt::TextField> label_, value_;
  std::shared_ptr<rt::MovieClip> bottom_;
};

}  // namespace lexmoor
