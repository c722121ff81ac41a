#pragma once
#include <functional>
#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"

namespace rt {

enum class Easing { None, RegularIn, RegularOut, RegularInOut, StrongIn, StrongOut, StrongInOut };

// t: elapsed, b: begin, c: change, d: duration.
double ease(Easing easing, double t, double b, double c, double d);

// Animates one float property over seconds. One slot per (owner, property): starting a tween
// stops the one running there. The scheduler keeps a running tween alive.
class Tween : public EventDispatcher, public std::enable_shared_from_this<Tween> {
 public:
  static constexpr const char* MOTION_CHANGE = "motionChange";
  static constexpr const char* MOTION_FINISH = "motionFinish";

  static std::shared_ptr<Tween> start(const void* owner, std::string property,
                                      std::function<void(double)> setter, Easing easing,
                                      double begin, double finish, double seconds);

  void stop();
  bool isPlaying() const { return playing_; }
  double position() const { return position_; }
  double finish() const { return finish_; }
  const void* owner() const { return owner_; }
  const std::string& property() const { return property_; }

  std::function<void(double)> onStep;  // called after each update with the new value

  // Called by the scheduler each frame; returns false once finished or stopped.
  bool update(double nowMs);

 private:
  Tween() = default;
  void apply(double value);

  const void* owner_ = nullptr;
  std::string property_;
  std::function<void(double)> setter_;
  Easing easing_ = Easing::None;
  double begin_ = 0, finish_ = 0, durationMs_ = 0, startMs_ = 0, position_ = 0;
  bool playing_ = false;
};

}  // namespace rt
