/*
 * Supplies wall time, monotonic time and calendar dates from either the system clock or a settable
 * virtual one. Both share the free conversion functions, which count milliseconds since 1970 in
 * UTC; the virtual clock uses the system's time zone only when zoned_ is set.
 */
#include "runtime/time/Clock.h"

#include <chrono>
#include <ctime>

namespace rt {
namespace {
LocalDate fromTm(const std::tm& t) {
  // std::tm counts years from 1900 and months from 0, while LocalDate holds the calendar numbers.
  // The weekday stays as it is, with 0 for Sunday.
  return LocalDate{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_wday, t.tm_hour, t.tm_min, t.tm_sec};
}
}  // namespace

double RealClock::monotonicMs() const {
  using namespace std::chrono;
  // The starting point of this clock is arbitrary, so only differences between two readings mean
  // anything.
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t RealClock::wallMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalDate RealClock::localDate() const { return localDateOf(wallMs()); }

std::int64_t RealClock::localMidnightMs(int year, int month, int day) const { return wallMsOfLocal(year, month, day); }

LocalDate localDateOf(std::int64_t wallMs) {
  std::time_t now = static_cast<std::time_t>(wallMs / 1000);
  std::tm t{};
  localtime_r(&now, &t);
  return fromTm(t);
}

std::int64_t wallMsOfLocal(int year, int month, int day, int hour) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_isdst = -1;  // the zone's own rule for that day
  // mktime() carries fields that are out of range, so day 32 of January becomes 1 February.
  return static_cast<std::int64_t>(std::mktime(&t)) * 1000;
}

LocalDate utcDateOf(std::int64_t wallMs) {
  std::time_t s = static_cast<std::time_t>(wallMs / 1000);
  std::tm t{};
  gmtime_r(&s, &t);
  return fromTm(t);
}

std::int64_t wallMsOfUtc(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  auto days = sys_days{std::chrono::year{year} / month / day}.time_since_epoch();
  // 2 January 1970, 01:00:00 gives 86400000 + 3600000 = 90000000.
  return duration_cast<milliseconds>(days).count() + ((hour * 60 + minute) * 60 + second) * 1000LL;
}

VirtualClock::VirtualClock(std::int64_t wallStartMs) : wall_(wallStartMs) {}

LocalDate VirtualClock::localDate() const { return zoned_ ? localDateOf(wallMs()) : utcDateOf(wallMs()); }

std::int64_t VirtualClock::localMidnightMs(int year, int month, int day) const {
  return zoned_ ? wallMsOfLocal(year, month, day) : wallMsOfUtc(year, month, day);
}

void VirtualClock::setLocalDate(int year, int month, int day, int hour) {
  // Makes the same choice of zone as localDate(), so the date set here is the one read back.
  setWallMs(zoned_ ? wallMsOfLocal(year, month, day, hour) : wallMsOfUtc(year, month, day, hour));
}

}  // namespace rt
