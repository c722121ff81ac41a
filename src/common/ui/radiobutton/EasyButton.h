#pragma once
#include <memory>

#include "runtime/display/MovieClip.h"

namespace lexmoor {

// The tick beside a choice in a list row. It takes no input; the row decides and redraws.
class EasyButton : public rt::MovieClip {
 public:
  // Takes over the placed art (with its child selected_mc).
  explicit EasyButton(std::shared_ptr<rt::MovieClip> art);

  bool isOn() const { return on_; }
  void setIsOn(bool on);

 private:
  std::shared_ptr<rt::MovieClip> selected_;
  bool on_ = true;
};

}  // namespace lexmoor
