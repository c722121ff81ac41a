#pragma once
#include "runtime/events/EventDispatcher.h"

namespace rt {

// Fires "timer" every delay ms, and "timerComplete" after repeatCount firings (0 = forever).
// A restart after stop() waits a full period again.
class Timer : public EventDispatcher {
 public:
  static constexpr const char* TIMER = "timer";
  static constexpr const char* TIMER_COMPLETE = "timerComplete";

  explicit Timer(double delayMs, int repeatCount = 0);
  ~Timer() override;

  void start();
  void stop();
  void reset();  // stops and sets currentCount to 0

  bool running() const { return running_; }
  int currentCount() const { return count_; }
  double delay() const { return delay_; }
  void setDelay(double ms) { delay_ = ms; }
  int repeatCount() const { return repeat_; }
  void setRepeatCount(int n) { repeat_ = n; }

  // Called by the scheduler when due; returns the next due time or a negative value when done.
  double fire(double dueMs, double nowMs);

 private:
  double delay_;
  int repeat_;
  int count_ = 0;
  bool running_ = false;
};

}  // namespace rt
