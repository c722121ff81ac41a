#pragma once
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"

namespace rt {
class TextField;
class Timer;
}  // namespace rt

namespace lexmoor {

// The puzzle's stopwatch: whole seconds and tenths, counted by two timers side by side, shown as
// minutes and seconds.
class StopWatchWrapper : public rt::MovieClip {
 public:
  StopWatchWrapper();
  ~StopWatchWrapper() override;

  void startTimer(double countDown = 0, double startTime = 0);
  void stopTimer2();
  void continueTimer();
  // Screens call it when they show; the stopwatch keeps running under them.
  void stopTimer() {}
  double time() const { return seconds_ + tenths_ / 10.0; }
  bool running() const;
  void formatSet(const std::string& font, double size);

  // While it answers true continueTimer refuses too: nothing may run under the start overlay.
  void setHoldBack(std::function<bool()> holdBack) { holdBack_ = std::move(holdBack); }

  const std::string& shownText() const;
  // Longer than anyone plays one puzzle; a saved time beyond it is damage.
  static constexpr double kLongestTime = 1e9;
  // "mm:ss" with at least two digits each, minutes without limit; beyond the longest time
  // (or not a time at all) it shows the nearest time it can.
  static std::string formatTime(double seconds);

 private:
  void show();

  std::shared_ptr<rt::TextField> field_;
  std::unique_ptr<rt::Timer> secondsTimer_, tenthsTimer_;
  double seconds_ = 0;
  int tenths_ = 0;  // whole tenths, so the cycle never drifts
  std::function<bool()> holdBack_;
};

}  // namespace lexmoor
