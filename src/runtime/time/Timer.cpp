/*
 * Keeps a timer's count and running state and leaves the waiting to Scheduler, which calls fire()
 * in the first step at or after the due time.
 */
#include "runtime/time/Timer.h"

#include "runtime/time/Scheduler.h"

namespace rt {

Timer::Timer(double delayMs, int repeatCount) : delay_(delayMs), repeat_(repeatCount) {}

Timer::~Timer() {
  if (running_) Scheduler::instance().cancelTimer(this);
}

void Timer::start() {
  if (running_) return;
  running_ = true;
  auto& s = Scheduler::instance();
  s.scheduleTimer(this, s.now() + delay_);
}

void Timer::stop() {
  if (!running_) return;
  running_ = false;
  Scheduler::instance().cancelTimer(this);
}

void Timer::reset() {
  stop();
  count_ = 0;
}

double Timer::fire(double dueMs, double nowMs) {
  ++count_;
  bool done = repeat_ > 0 && count_ >= repeat_;
  // Cleared before the events go out, so that a listener's start() takes effect.
  if (done) running_ = false;
  // Counted from the due time to avoid drift: with a delay of 100, due at 200 and fired at 210,
  // the next is 300; fired at 320, it is 420.
  double next = dueMs + delay_;
  if (next <= nowMs) next = nowMs + delay_;  // no bursts after a long frame
  auto alive = aliveToken();
  dispatchEvent(TIMER);
  if (!*alive) return -1;
  if (done) {
    dispatchEvent(TIMER_COMPLETE);
    return -1;
  }
  return running_ ? next : -1;
}

}  // namespace rt
