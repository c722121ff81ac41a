#pragma once
#include <memory>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace lexmoor {

// A tool-bar button on a theme clip: frame 1 normal, frame 2 pressed; "interaction" on a tap.
class ToolButton : public rt::Sprite {
 public:
  static constexpr const char* INTERACTION = "interaction";

  ToolButton();
  // A clip that is shown already keeps its look.
  void takeSprite(const std::shared_ptr<rt::MovieClip>& clip);
  const std::shared_ptr<rt::MovieClip>& sprite() const { return clip_; }

 private:
  void look(bool pressed);

  std::shared_ptr<rt::MovieClip> clip_;
  bool pressed_ = false;
};

}  // namespace lexmoor
