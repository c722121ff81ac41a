#pragma once
#include <cstdint>
#include <string>

namespace lexmoor::server {

// The weekly tournament runs from Monday 00:00 UTC to the next Monday 00:00 UTC, the same week
// for every player wherever they live. A week is named by its first day, counted in days from
// 1970-01-01, and shown to the game as its ISO 8601 week ("2026-W02").
class TournamentWeek {
 public:
  static constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

  static std::int64_t startDay(std::int64_t nowMs);
  static std::int64_t remainingMs(std::int64_t nowMs);
  static std::string label(std::int64_t startDay);
};

}  // namespace lexmoor::server
