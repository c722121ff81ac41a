#include "server/TournamentWeek.h"

#include <cstdio>

#include "runtime/time/Clock.h"

namespace lexmoor::server {

namespace {
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

std::int64_t TournamentWeek::startDay(std::int64_t nowMs) {
  std::int64_t day = floorDiv(nowMs, kDayMs);
  // 1970-01-01 was a Thursday: three days after a Monday.
  std::int64_t sinceMonday = ((day + 3) % 7 + 7) % 7;
  return day - sinceMonday;
}

std::int64_t TournamentWeek::remainingMs(std::int64_t nowMs) { return (startDay(nowMs) + 7) * kDayMs - nowMs; }

std::string TournamentWeek::label(std::int64_t startDay) {
  // An ISO week belongs to the year of its Thursday and is numbered from that year's first one.
  std::int64_t thursday = startDay + 3;
  int year = rt::utcDateOf(thursday * kDayMs).year;
  std::int64_t januaryFirst = rt::wallMsOfUtc(year, 1, 1) / kDayMs;
  auto week = static_cast<int>((thursday - januaryFirst) / 7 + 1);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-W%02d", year, week);
  return text;
}

}  // namespace lexmoor::server
