/*
 * Counts puzzle time with two repeating timers, one adding whole seconds, the other cycling the
 * tenths, and writes the time into a text field. startTimer sets the count and must come first;
 * stopTimer2 and continueTimer then pause and resume without touching it. Each tick of either
 * timer calls show, so a change of Settings::timer appears within about a tenth of a second while
 * running.
 */
#include "games/lexmoor/tools/StopWatchWrapper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/Settings.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Timer.h"

namespace lexmoor {

StopWatchWrapper::StopWatchWrapper() : field_(std::make_shared<rt::TextField>()) {
  field_->setSelectable(false);
  field_->setMouseEnabled(false);
  field_->setAdvancedAntiAlias(true);
  field_->setCacheAsBitmap(true);
  field_->setX(0);
  field_->setY(10);
  field_->setWidth(150);
  field_->setHeight(100);
  rt::TextFormat format;
  format.font = "Arial";
  format.size = 24;
  format.color = 0x333333;
  format.letterSpacing = 0.8;
  field_->setDefaultTextFormat(format);
  setMouseEnabled(false);
  setMouseChildren(false);
  addChild(field_);
}

StopWatchWrapper::~StopWatchWrapper() = default;

bool StopWatchWrapper::running() const { return secondsTimer_ && secondsTimer_->running(); }

void StopWatchWrapper::startTimer(double, double startTime) {
  // Both timers are made together on the first start and kept, so their listeners are attached
  // once and a restart does not count double. A null secondsTimer_ means never started.
  if (!secondsTimer_) {
    secondsTimer_ = std::make_unique<rt::Timer>(1000);
    tenthsTimer_ = std::make_unique<rt::Timer>(100);
    secondsTimer_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) {
      seconds_ += 1;
      show();
    });
    tenthsTimer_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) {
      tenths_ = (tenths_ + 1) % 10;
      show();
    });
  }
  secondsTimer_->stop();
  tenthsTimer_->stop();
  seconds_ = startTime;
  tenths_ = 0;
  secondsTimer_->start();
  tenthsTimer_->start();
  show();
}

void StopWatchWrapper::stopTimer2() {
  if (!secondsTimer_) return;
  secondsTimer_->stop();
  tenthsTimer_->stop();
}

void StopWatchWrapper::continueTimer() {
  if (!secondsTimer_ || Lexmoor::finishedGame || secondsTimer_->running()) return;
  if (holdBack_ && holdBack_()) return;
  secondsTimer_->start();
  tenthsTimer_->start();
}

void StopWatchWrapper::formatSet(const std::string& font, double size) {
  rt::TextFormat format = field_->defaultTextFormat();
  format.font = font;
  format.size = size;
  field_->setDefaultTextFormat(format);
  // The default format reaches only text set later; this restyles what already stands in the
  // field.
  field_->setTextFormat(format);
}

const std::string& StopWatchWrapper::shownText() const { return field_->text(); }

// 3725 seconds give "62:05". NaN fails the comparison and shows as "00:00", as do negative times.
std::string StopWatchWrapper::formatTime(double shown) {
  // Kept in range before the conversions, which are undefined beyond a long.
  const double seconds = shown > 0 ? std::min(shown, kLongestTime) : 0;
  const long minutes = static_cast<long>(std::floor(seconds / 60));
  const long rest = static_cast<long>(std::floor(std::fmod(seconds, 60)));
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld", minutes, rest);
  return text;
}

void StopWatchWrapper::show() {
  // Hiding the time does not stop the count: seconds_ goes on behind the dashes.
  field_->setText(Settings::timer ? formatTime(seconds_) : "- - -");
  field_->setTextFormat(field_->defaultTextFormat());
}

}  // namespace lexmoor
