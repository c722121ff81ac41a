#include "games/lexmoor/statistics/Statistics.h"

#include <cmath>
#include <cstdlib>

#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/Settings.h"
#include "runtime/store/SharedObject.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Scheduler.h"

namespace lexmoor {
namespace {
using nlohmann::json;

constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kWeekMs = 604'800'000;

bool numbers(const json& v, std::size_t size) {
  if (!v.is_array() || v.size() != size) return false;
  for (const auto& e : v)
    if (!e.is_number()) return false;
  return true;
}

// Weeks are stored as weeks counted from the Monday 5 January 1970, so a count in January
// knows how many weeks passed since December. Payloads of earlier versions hold the week of the
// year (1 to 54), which reads as that week of the current year. Anything else (3e9, 2.5) is damage.
constexpr double kLastWeekOfYear = 54;
constexpr double kLastWeekSerial = 1e6;  // far beyond any calendar this game will see

bool isWeek(const json& v) {
  if (!v.is_number()) return false;
  const double w = v.get<double>();
  return w >= 1 && w <= kLastWeekSerial && w == std::floor(w);
}

// The recent times hold at most five, a weekly series one to twelve entries.
bool validGraph(const json& v) {
  return v.is_array() && v.size() == 5 && v[0].is_array() && v[1].is_array() && v[2].is_array() && isWeek(v[3]) &&
         isWeek(v[4]) && v[0].size() <= 5 && numbers(v[0], v[0].size()) && numbers(v[1], v[1].size()) &&
         numbers(v[2], v[2].size()) && !v[1].empty() && !v[2].empty() && v[1].size() <= 12 && v[2].size() <= 12;
}

json load(const std::string& name, bool (*valid)(const json&), const json& fallback) {
  auto so = rt::SharedObject::getLocal(name);
  const json& state = so->state();
  return valid(state) ? state : fallback;
}

void write(const std::string& name, const json& state) {
  auto so = rt::SharedObject::getLocal(name);
  so->setState(state);
}
}  // namespace

void Statistics::loadShared(const std::string& d) {
  const auto week = static_cast<double>(weekSerial());
  json tenZeros = json::array();
  for (int i = 0; i < 10; ++i) tenZeros.push_back(0);
  stasiGen = load("mystasi3" + d, [](const json& v) { return numbers(v, 6); }, json::array({-1, -1, -1, -1, 0, 0}));
  stasiPuzzlesStarted = load("mystasiStarted3" + d, [](const json& v) { return numbers(v, 1); }, json::array({0}));
  stasiWords = load("mystasiWords3" + d, [](const json& v) { return numbers(v, 1); }, json::array({0}));
  graphData = load("graphdata4" + d, validGraph, json::array({json::array(), tenZeros, tenZeros, week, week}));
}

void Statistics::addOnePuzzle(const std::string& d) {
  loadShared(d);
  stasiPuzzlesStarted[0] = stasiPuzzlesStarted[0].get<double>() + 1;
  write("mystasiStarted3" + d, stasiPuzzlesStarted);
}

void Statistics::addOneWord(const std::string& d) {
  loadShared(d);
  stasiWords[0] = stasiWords[0].get<double>() + 1;
  write("mystasiWords3" + d, stasiWords);
  countInWeek(graphData[1], graphData[4], weekSerial());
  write("graphdata4" + d, graphData);
}

void Statistics::addStatistics(double gameTime, bool isHints, const std::string& d, Lexmoor* sp) {
  loadShared(d);
  if (!isHints) {
    auto& recent = graphData[0];
    if (recent.size() >= 5) recent.erase(recent.begin());
    recent.push_back(gameTime);
  }
  countInWeek(graphData[2], graphData[3], weekSerial());
  write("graphdata4" + d, graphData);
  const std::size_t sum = isHints ? 1 : 0, best = isHints ? 3 : 2, count = isHints ? 5 : 4;
  const double oldSum = stasiGen[sum].get<double>(), oldBest = stasiGen[best].get<double>();
  stasiGen[sum] = oldSum > 0 ? oldSum + gameTime : gameTime;
  stasiGen[count] = stasiGen[count].get<double>() + 1;
  stasiGen[best] = oldBest > 0 ? std::min(oldBest, gameTime) : gameTime;
  write("mystasi3" + d, stasiGen);
  registerStats(d, sp ? sp->wordsPlaced().size() : 0);
}

void Statistics::countInWeek(json& series, json& week, std::int64_t current) {
  auto stored = static_cast<std::int64_t>(week.get<double>());
  if (stored <= kLastWeekOfYear) stored = firstWeekSerialOfYear() + stored - 1;  // an earlier version's week of the year
  if (stored == current) {
    series.back() = series.back().get<double>() + 1;
    week = static_cast<double>(current);
    return;
  }
  std::int64_t gap = stored > current ? stored - current : current - stored;
  if (gap > 10) gap = 11;
  for (int i = 0; i < gap - 1; ++i) series.push_back(0);
  // Cut in one step: a long damaged series would take a quadratic time entry by entry.
  if (series.size() > 11) series.erase(series.begin(), series.end() - 11);
  series.push_back(1);
  week = static_cast<double>(current);
}

namespace {
// Days from the Monday on or before the last 31 December (the start of week 1) to that 31 December.
int daysAfterFirstMonday(int year) {
  const int weekday = rt::utcDateOf(rt::wallMsOfUtc(year - 1, 12, 31)).weekday;  // 0 = Sunday
  return (weekday + 6) % 7;
}
constexpr std::int64_t kEpochMondayDays = 4;  // 5 January 1970
}  // namespace

std::int64_t Statistics::firstWeekSerialOfYear() {
  const int year = rt::Scheduler::instance().clock().localDate().year;
  const std::int64_t firstMondayDays = rt::wallMsOfUtc(year - 1, 12, 31) / kDayMs - daysAfterFirstMonday(year);
  return (firstMondayDays - kEpochMondayDays) / 7 + 1;
}

std::int64_t Statistics::weekSerial() { return firstWeekSerialOfYear() + getWeekNo() - 1; }

int Statistics::getWeekNo() {
  const rt::Clock& clock = rt::Scheduler::instance().clock();
  const std::int64_t now = clock.wallMs();
  const int year = clock.localDate().year;
  // Both ends as absolute times: across daylight saving the week turns an hour off midnight.
  const std::int64_t monday =
      clock.localMidnightMs(year - 1, 12, 31) - static_cast<std::int64_t>(daysAfterFirstMonday(year)) * kDayMs;
  return static_cast<int>(std::floor(1 + static_cast<double>(now - monday) / kWeekMs));
}

}  // namespace lexmoor
