#pragma once
#include <memory>

#include "runtime/display/Sprite.h"

namespace rt {
class GlowFilter;
class MovieClip;
class Timer;
}  // namespace rt

namespace lexmoor {

class IScrollBar;
class ReleaseWatch;

// A classic vertical scroll bar over a component: a thumb to drag, a track to page on and the
// wheel. It shows itself only while the content is taller than the track.
class VerticalScrollbar : public rt::Sprite {
 public:
  static constexpr const char* SHOW = "showScrollbar";
  static constexpr const char* HIDE = "hideScrollbar";
  static constexpr double kMinThumb = 20;

  // `events` is the component as the dispatcher of its "cursorUpdate" and wheel events.
  VerticalScrollbar(IScrollBar& component, rt::EventDispatcher& events, double trackHeight);
  ~VerticalScrollbar() override;

  void setWheelSpeed(double speed) { wheelSpeed_ = speed; }
  void setBarHeight(double height);
  void refresh(bool animated);

  double thumbHeight() const;
  double thumbY() const;
  double trackTop() const;
  bool shown() const { return shown_; }

 private:
  void wheel(int delta);
  void page();
  void dragTo(double pointerY);
  void setThumbHeight(double h);
  void setGlow(double alpha);
  void endPress();
  double pointerY() const;
  // The component's furthest position, in whole units.
  double maxScroll() const;

  IScrollBar& component_;
  rt::EventDispatcher& events_;
  std::shared_ptr<const bool> eventsAlive_;
  std::shared_ptr<rt::MovieClip> art_;
  std::shared_ptr<rt::DisplayObject> track_, thumb_, grip_;
  std::shared_ptr<rt::Sprite> thumbLayer_;
  std::shared_ptr<rt::GlowFilter> glow_;
  std::unique_ptr<ReleaseWatch> release_;
  std::unique_ptr<rt::Timer> pageDelay_, pageRepeat_;
  rt::ListenerId onUpdate_ = 0, onUpdateV_ = 0, onWheel_ = 0;
  double trackHeight_ = 0;
  double wheelSpeed_ = 5;
  bool shown_ = false;
  bool dragging_ = false;
  double grabOffset_ = 0;
};

}  // namespace lexmoor
