#pragma once
#include "runtime/display/Sprite.h"

namespace rt {
class MovieClip;
}

namespace lexmoor {

class Lexmoor;

// The tutorial's hint to swipe the menu rows, drawn above its origin at the bottom centre, in
// the interface language of the moment it is made.
class GestureArm : public rt::Sprite {
 public:
  explicit GestureArm(Lexmoor& sp);
  ~GestureArm() override;

  const std::shared_ptr<rt::MovieClip>& art() const { return art_; }

 private:
  std::shared_ptr<rt::MovieClip> art_;
};

}  // namespace lexmoor
