#pragma once
#include <memory>
#include <vector>

#include "common/ui/scrollers/ScrollRenderer.h"
#include "runtime/display/Sprite.h"

namespace rt {
class Timer;
class Tween;
}  // namespace rt

namespace lexmoor {

// The vertical list the player moves with a finger: drag, press highlight after 65 ms, tap,
// long press, and after release an inertia glide with a bounce back into bounds. Drawing is left
// to the recycling or the plain renderer; sizes and positions are in the list's own units.
class ScrollBox : public rt::Sprite {
 public:
  static constexpr double kPressMs = 65;
  static constexpr double kLongPressMs = 1011;
  static constexpr double kPressTolerance = 9;
  static constexpr double kTapTravel = 40;
  static constexpr double kBounceSeconds = 0.7;

  // alt: the recycling renderer with `rows` virtual rows (taken when above 0), else the plain
  // one; alt2 clamps the position into bounds while dragging.
  ScrollBox(ScrollRenderer::Rows bitmapsArr, int cols, double width, double height, bool alt = true, int rows = -1,
            bool alt2 = false);
  ~ScrollBox() override;

  void setMaxRows(int r);
  void refresh(rt::Event* event = nullptr);
  void overrideScollY(double sy);
  double getMaxScroll() const;
  double getScroll() const;
  double getTrueScroll() const;
  double getSrollyOut() const;
  // The window's size, not the content's.
  double height() const { return height_; }
  double width() const { return width_; }
  void setHeight(double h);

  int cols;
  ScrollRenderer::Rows& rows() { return renderer_->collection(); }
  ScrollRenderer& renderer() { return *renderer_; }
  bool isDragging() const { return dragging_; }
  bool isBouncing() const { return bouncing_; }

 private:
  rt::Point pointer() const;
  // Redraws the rows' press looks now.
  void redrawVisuals();
  void press();
  void pressTimerExpired();
  void dragStep();
  void releaseOverList();
  void releaseAnywhere();
  void tap();
  void longPressExpired();
  void frameStep();
  void bounceTo(double target);
  void cancelHighlight();
  void restartTapDetection(rt::Point at);
  void stopWatchingRelease();

  std::shared_ptr<rt::Sprite> wrapper_;
  std::shared_ptr<ScrollRenderer> renderer_;
  double width_, height_;
  bool clamp_;
  bool dragging_ = false;
  rt::Point lastPointer_, pressPoint_, checkPoint_;
  double largestDistance_ = 0;
  bool tapCancelled_ = false;
  std::shared_ptr<ScrollRow> highlighted_;
  std::unique_ptr<rt::Timer> pressTimer_, longPressTimer_;
  double lastPosition_ = 0, speed_ = 0;
  bool bouncing_ = false;
  std::shared_ptr<rt::Tween> bounce_;
  rt::ListenerId frameStep_ = 0, dragStep_ = 0, releaseOver_ = 0, releaseAnywhere_ = 0;
  std::weak_ptr<rt::DisplayObject> releaseStage_;
};

}  // namespace lexmoor
