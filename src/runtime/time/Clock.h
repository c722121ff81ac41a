#pragma once
#include <cstdint>
#include <memory>

namespace rt {

struct LocalDate {
  int year = 1970;
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  int weekday = 4;  // 0 = Sunday
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Monotonic and wall-clock time; real in the window, virtual in tests.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double monotonicMs() const = 0;
  virtual std::int64_t wallMs() const = 0;
  virtual LocalDate localDate() const = 0;
  // The absolute time of the local midnight that starts the given day.
  virtual std::int64_t localMidnightMs(int year, int month, int day) const = 0;
};

class RealClock : public Clock {
 public:
  double monotonicMs() const override;
  std::int64_t wallMs() const override;
  LocalDate localDate() const override;
  std::int64_t localMidnightMs(int year, int month, int day) const override;
};

// Advanced by hand. The local date is derived from wall time in UTC, so tests need no time zone;
// a test of daylight saving can have it follow the process's zone (TZ) instead.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(std::int64_t wallStartMs = 1767225600000);  // 2026-01-01 00:00 UTC
  double monotonicMs() const override { return monotonic_; }
  std::int64_t wallMs() const override { return wall_ + static_cast<std::int64_t>(monotonic_); }
  LocalDate localDate() const override;
  std::int64_t localMidnightMs(int year, int month, int day) const override;
  void followProcessZone(bool follow) { zoned_ = follow; }
  void advance(double ms) { monotonic_ += ms; }
  void setWallMs(std::int64_t wallNowMs) { wall_ = wallNowMs - static_cast<std::int64_t>(monotonic_); }
  void setLocalDate(int year, int month, int day, int hour = 12);

 private:
  double monotonic_ = 0;
  std::int64_t wall_;
  bool zoned_ = false;
};

LocalDate utcDateOf(std::int64_t wallMs);
LocalDate localDateOf(std::int64_t wallMs);  // in the process's zone
// In the process's zone; a time that the zone skips or repeats resolves as mktime does.
std::int64_t wallMsOfLocal(int year, int month, int day, int hour = 0);
std::int64_t wallMsOfUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace rt
