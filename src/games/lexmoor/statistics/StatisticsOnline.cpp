// The statistics' requests to the score server: the upload after a finish and the global figures.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "common/ui/buttons/NewButton.h"
#include "facebookScore/RegHighScore.h"
#include "games/lexmoor/ParameterText.h"
#include "games/lexmoor/ScoreServerRequest.h"
#include "games/lexmoor/statistics/Statistics.h"
#include "runtime/text/NumberText.h"
#include "runtime/time/Scheduler.h"

namespace lexmoor {
namespace {
using nlohmann::json;

// A value that is no number, such as null, is sent as 0, so each field of the upload holds a
// number.
std::string number(const json& v) { return rt::shortestDecimal(v.is_number() ? v.get<double>() : 0); }

// A decimal number; an empty text is 0, anything else that is no number is not a number.
double decimal(const std::string& text) {
  if (text.empty()) return 0;
  std::size_t i = 0;
  if (text[i] == '-' || text[i] == '+') ++i;
  // One digit on either side of the point is enough: "5." and ".5" pass, a lone "." or sign does
  // not.
  bool digits = false;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, digits = true;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, digits = true;
  }
  if (digits && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    // The exponent is taken only when digits follow it. In "1e" the position stays at the "e", so
    // the test for the end of the text below turns it down.
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
    const std::size_t first = j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    if (j > first) i = j;
  }
  // The whole text must have been used up. This keeps out forms that strtod would accept by
  // itself, such as leading blanks, "inf" or hexadecimal.
  if (!digits || i != text.size()) return std::nan("");
  return std::strtod(text.c_str(), nullptr);
}

// Keeps empty parts: "a##b" gives "a", "" and "b", and an empty text gives one empty part, so the
// result is never empty.
std::vector<std::string> split(const std::string& text, char mark) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(mark, from)) != std::string::npos; from = at + 1)
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

// Part `index` of a "before#after" value; a missing variable or part is not a number.
double part(const rt::URLVariables& answer, const std::string& name, std::size_t index) {
  const auto value = answer.get(name);
  if (!value) return std::nan("");
  // For "12#7", index 1 gives 7. For "12" it is not a number, as there is no second part, but for
  // "12#" it is 0, as the second part is there and empty.
  const auto parts = split(*value, '#');
  return index < parts.size() ? decimal(parts[index]) : std::nan("");
}

// A missing variable gives a single entry that is not a number, so the series is never empty. The
// minus sign is the separator here, so values can't be negative: "3--5" reads as 3, 0, 5.
std::vector<double> series(const rt::URLVariables& answer, const std::string& name) {
  const auto value = answer.get(name);
  if (!value) return {std::nan("")};
  std::vector<double> out;
  for (const auto& p : split(*value, '-')) out.push_back(decimal(p));
  return out;
}
}  // namespace

// Takes the figures from the shared stasi values and loads nothing itself, so those of diff must
// be the loaded ones when it is called. Pairs are joined as "before#after", the form part() reads
// in the answers.
std::string Statistics::registerStatsText(const std::string& diff, std::size_t wordsThisPuzzle) {
  ParameterText text;
  text.add("pass", RequestEncoding::requestPassword())
      .addEscaped("ip", RegHighScore::ip.value_or(""))
      .add("id", "lexmoorVantor")
      .addEscaped("difficulty", diff)
      .add("best", number(stasiGen[2]) + "#" + number(stasiGen[3]))
      .add("sumAvg", number(stasiGen[0]) + "#" + number(stasiGen[1]))
      .add("noFinished", number(stasiGen[4]) + "#" + number(stasiGen[5]))
      .add("noStarted", number(stasiPuzzlesStarted[0]))
      .add("wordsNoTotal", number(stasiWords[0]))
      .add("wordsNoThis", std::to_string(wordsThisPuzzle));
  return text.text();
}

void Statistics::registerStats(const std::string& diff, std::size_t wordsThisPuzzle) {
  if (!RegHighScore::ip || RegHighScore::ip->empty()) return;  // later uploads carry the totals
  // The empty handler means the answer is not looked at.
  ScoreServerRequest::sendDetached(std::make_shared<ScoreServerRequest>(
                                       "registerStats", registerStatsText(diff, wordsThisPuzzle), RequestEncoding::key_check()),
                                   {});
}

// The difficulty is the last character of each variable's name: for 1, "avg1" with the value
// "80#95" gives an averageTime of 80 and an averageTimeHints of 95. What the server leaves out
// becomes not a number, which keeps it apart from a true 0.
OnlineRecord Statistics::onlineRecord(const rt::URLVariables& answer, int difficulty) {
  const std::string d = std::to_string(difficulty);
  OnlineRecord r;
  r.averageTime = part(answer, "avg" + d, 0);
  r.averageTimeHints = part(answer, "avg" + d, 1);
  r.averageBest = part(answer, "best" + d, 0);
  r.averageBestHints = part(answer, "best" + d, 1);
  r.words = part(answer, "noWords" + d, 0);
  r.wordsDaily = series(answer, "wordsDaily" + d);
  r.started = part(answer, "noStarted" + d, 0);
  r.finished = part(answer, "noFinished" + d, 0);
  r.finishedHints = part(answer, "noFinished" + d, 1);
  r.finishedDaily = series(answer, "noFinishedDaily" + d);
  return r;
}

// The answer may come after the dialog is gone, so the handler captures nothing: it writes to
// static records and reaches the button through instance_, which the destructor clears.
void Statistics::getOnlineStats() {
  ParameterText text;
  text.add("pass", RequestEncoding::requestPassword());
  ScoreServerRequest::sendDetached(
      std::make_shared<ScoreServerRequest>("getStats", text.text(), RequestEncoding::key_check()),
      [](const rt::URLVariables& answer) {
        // All three difficulties are filled before onlineLoaded is set, so paging in the global
        // view needs no further request.
        for (int d = 0; d < 3; ++d) onlineStat[static_cast<std::size_t>(d)] = onlineRecord(answer, d);
        onlineLoaded = true;
        if (instance_ && instance_->global_) instance_->global_->activate();
      });
}

// One number for a day of a week, compared only for equality: weekday 3 of week 10 gives 3 + 70 =
// 73, and weekday 4 gives 74.
int Statistics::dayKey() {
  return rt::Scheduler::instance().clock().localDate().weekday + 7 * getWeekNo();
}

}  // namespace lexmoor
