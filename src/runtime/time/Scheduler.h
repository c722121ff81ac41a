#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "runtime/events/EventDispatcher.h"
#include "runtime/time/Clock.h"

namespace rt {

class Timer;
class Tween;

// Drives everything that moves: timers, tweens, per-frame listeners and pollers (network),
// all on the one main thread. The host calls step() once per frame.
class Scheduler {
 public:
  static constexpr double kFrameRate = 60.0;
  static constexpr double kFrameMs = 1000.0 / kFrameRate;

  static Scheduler& instance();
  // Starts afresh on the given clock: every timer, tween and listener is dropped.
  static void install(std::shared_ptr<Clock> clock);
  // Installs a new virtual clock and returns it (tests and the headless host).
  static std::shared_ptr<VirtualClock> installVirtual();

  // Changes with every install(), so holders of poller or listener ids can tell that theirs
  // belonged to a scheduler that is gone.
  std::uint64_t generation() const { return generation_; }

  const Clock& clock() const { return *clock_; }
  double now() const { return clock_->monotonicMs(); }
  std::uint64_t frameCount() const { return frames_; }

  void step();
  // Virtual clock only: runs frame after frame until ms have passed.
  void advance(double ms);

  ListenerId addFrameListener(std::function<void()> fn);
  // Runs at the end of every step of whichever scheduler is installed (the display's frames).
  static void setFrameHook(std::function<void()> hook);
  void removeFrameListener(ListenerId id);
  ListenerId addPoller(std::function<void()> fn);
  void removePoller(ListenerId id);

  // Used by Timer and Tween.
  void scheduleTimer(Timer* timer, double dueMs);
  void cancelTimer(Timer* timer);
  void startTween(const std::shared_ptr<Tween>& tween);
  void endTween(const Tween* tween);
  std::shared_ptr<Tween> tweenInSlot(const void* owner, const std::string& property) const;

 private:
  explicit Scheduler(std::shared_ptr<Clock> clock);
  void runTimers();
  void runTweens();
  template <typename Fn>
  static void runEach(std::map<ListenerId, Fn>& table);

  std::shared_ptr<Clock> clock_;
  std::shared_ptr<VirtualClock> virtual_;
  std::uint64_t generation_ = 0;
  std::uint64_t frames_ = 0;
  // Due time and the order of scheduling: timers due together fire in the order they were
  // started, never in the order of their addresses.
  struct DueTimer {
    double at;
    std::uint64_t order;
  };
  std::map<Timer*, DueTimer> timers_;
  std::uint64_t timerOrder_ = 0;
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::map<ListenerId, std::function<void()>> frameListeners_;
  std::map<ListenerId, std::function<void()>> pollers_;
  ListenerId nextId_ = 0;
};

}  // namespace rt
