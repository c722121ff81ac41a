#pragma once
#include <memory>

#include "runtime/display/MovieClip.h"

namespace lexmoor {

// The on/off switch. A tap flips it with tapSound3; setting isOn from code is silent. It sends
// no event: the owner reads isOn when it needs the value.
class Slider : public rt::MovieClip {
 public:
  // Takes over the placed art (switchOn, switchOff); without art the switch builds its own.
  explicit Slider(std::shared_ptr<rt::MovieClip> art = nullptr);

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);

 private:
  void show();

  std::shared_ptr<rt::MovieClip> switchOn_, switchOff_;
  bool isOn_ = false;
};

}  // namespace lexmoor
