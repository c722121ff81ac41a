/*
 * Runs the program's frames on the installed clock: each step() polls, fires due timers, updates
 * tweens, calls frame listeners and ends with the frame hook. The Scheduler itself is replaced by
 * install(), while the hook lives outside it and carries over. Timers are held as bare pointers
 * that Timer withdraws in its destructor; tweens are shared and stay here until they finish or
 * stop. Callbacks may change these tables while they run, so each pass walks a snapshot.
 */
#include "runtime/time/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/time/Timer.h"
#include "runtime/time/Tween.h"

namespace rt {
namespace {
// Never destroyed: objects with static lifetime (shared sounds) still stop their timers at exit.
std::unique_ptr<Scheduler>& current() {
  static auto* s = new std::unique_ptr<Scheduler>;
  return *s;
}
std::function<void()>& frameHook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

Scheduler::Scheduler(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {
  static std::uint64_t installs = 0;
  generation_ = ++installs;
  // Null for a clock that is not virtual, which is how advance() knows to refuse.
  virtual_ = std::dynamic_pointer_cast<VirtualClock>(clock_);
}

Scheduler& Scheduler::instance() {
  // First use without an install() gets the real clock. A reference kept from here dangles after
  // the next install(), which deletes the old scheduler.
  if (!current()) install(std::make_shared<RealClock>());
  return *current();
}

void Scheduler::install(std::shared_ptr<Clock> clock) { current().reset(new Scheduler(std::move(clock))); }

std::shared_ptr<VirtualClock> Scheduler::installVirtual() {
  auto clock = std::make_shared<VirtualClock>();
  install(clock);
  return clock;
}

template <typename Fn>
void Scheduler::runEach(std::map<ListenerId, Fn>& table) {
  // Ids are collected first because a listener may add or remove entries. One removed by an
  // earlier listener is skipped below, and one added now waits for the next frame.
  std::vector<ListenerId> ids;
  for (auto& [id, fn] : table) ids.push_back(id);
  for (ListenerId id : ids) {
    auto it = table.find(id);
    if (it == table.end()) continue;
    auto fn = it->second;  // a copy: the listener may remove itself
    fn();
  }
}

void Scheduler::step() {
  ++frames_;
  runEach(pollers_);
  runTimers();
  runTweens();
  runEach(frameListeners_);
  if (frameHook()) frameHook()();
}

void Scheduler::setFrameHook(std::function<void()> hook) { frameHook() = std::move(hook); }

void Scheduler::advance(double ms) {
  if (!virtual_) throw std::logic_error("Scheduler::advance needs a virtual clock");
  // From 0, advance(50) runs three frames of 16.67 ms; the 1e-9 slack keeps rounding from losing
  // the third. advance(20) runs one frame, then moves the clock the last 3.33 ms without a step,
  // so whatever falls due there waits for the next step.
  double end = virtual_->monotonicMs() + ms;
  while (virtual_->monotonicMs() + kFrameMs <= end + 1e-9) {
    virtual_->advance(kFrameMs);
    step();
  }
  double rest = end - virtual_->monotonicMs();
  if (rest > 1e-9) virtual_->advance(rest);
}

ListenerId Scheduler::addFrameListener(std::function<void()> fn) {
  // Listeners and pollers share one counter that starts at 1, and the maps run them in the order
  // they were added.
  frameListeners_[++nextId_] = std::move(fn);
  return nextId_;
}
void Scheduler::removeFrameListener(ListenerId id) { frameListeners_.erase(id); }
ListenerId Scheduler::addPoller(std::function<void()> fn) {
  pollers_[++nextId_] = std::move(fn);
  return nextId_;
}
void Scheduler::removePoller(ListenerId id) { pollers_.erase(id); }

// Scheduling again replaces the entry under a new order number, which tells runTimers() that its
// snapshot of this timer is stale.
void Scheduler::scheduleTimer(Timer* timer, double dueMs) { timers_[timer] = {dueMs, ++timerOrder_}; }
void Scheduler::cancelTimer(Timer* timer) { timers_.erase(timer); }

void Scheduler::runTimers() {
  double nowMs = now();
  // Fire in order of due time; a timer's listener may stop, restart or destroy any timer.
  std::vector<std::pair<DueTimer, Timer*>> due;
  for (auto& [t, when] : timers_)
    if (when.at <= nowMs + 1e-9) due.emplace_back(when, t);
  std::sort(due.begin(), due.end(), [](auto& a, auto& b) {
    return a.first.at != b.first.at ? a.first.at < b.first.at : a.first.order < b.first.order;
  });
  for (auto& [when, t] : due) {
    auto it = timers_.find(t);
    // The pointer is used only if its entry is still the one in the snapshot, so a timer destroyed
    // by an earlier listener is never touched and a restarted one keeps its new due time.
    if (it == timers_.end() || it->second.order != when.order) continue;
    timers_.erase(it);
    // fire() answers -1 when the timer is done, stopped or destroyed by its own listener.
    double next = t->fire(when.at, nowMs);
    // If the listener stopped and restarted this timer, start() has already made an entry, and
    // that one stands.
    if (next >= 0 && !timers_.count(t)) scheduleTimer(t, next);
  }
}

void Scheduler::startTween(const std::shared_ptr<Tween>& tween) {
  // The old tween leaves before the new one is added, so a slot never has two tweens writing to
  // it.
  if (auto old = tweenInSlot(tween->owner(), tween->property())) old->stop();
  tweens_.push_back(tween);
}

void Scheduler::endTween(const Tween* tween) {
  std::erase_if(tweens_, [tween](const std::shared_ptr<Tween>& t) { return t.get() == tween; });
}

std::shared_ptr<Tween> Scheduler::tweenInSlot(const void* owner, const std::string& property) const {
  for (auto& t : tweens_)
    if (t->owner() == owner && t->property() == property && t->isPlaying()) return t;
  return nullptr;
}

void Scheduler::runTweens() {
  auto running = tweens_;  // a finishing tween may start others
  double nowMs = now();
  for (auto& t : running) {
    // A tween stopped earlier in this pass is still in the copy and must not write again.
    if (!t->isPlaying()) continue;
    if (!t->update(nowMs)) endTween(t.get());
  }
}

}  // namespace rt
