#pragma once
#include <memory>

#include "runtime/display/Sprite.h"

namespace rt {
class Shape;
}

namespace lexmoor {

// A line that draws itself from start to end, holds, fades out and removes itself; the
// animation starts when it is added to the display.
class SolvedLayer : public rt::Sprite {
 public:
  SolvedLayer(double startX, double startY, double endX, double endY);

  double temp() const { return temp_; }

 private:
  void drawTo(double fraction);
  void hold();
  void fadeOut();

  double startX_, startY_, endX_, endY_;
  double temp_ = 0;
  std::uint32_t color_ = 0;
  std::shared_ptr<rt::Shape> line_;
};

}  // namespace lexmoor
