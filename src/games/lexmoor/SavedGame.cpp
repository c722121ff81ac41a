/*
 * Converts a running puzzle to and from a JSON array kept in a shared object. fromJson() fills a
 * SavedPuzzle piece by piece, and later checks rely on pieces already accepted: the table first,
 * then the word lists, their places, the found words and the status. A single failed check rejects
 * the whole save, so callers get a complete puzzle or nothing. Writing does no checking, and
 * toJson() fixes the element order that fromJson() reads by index.
 */
#include "games/lexmoor/SavedGame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "games/lexmoor/DirectionTable.h"
#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/PuzzleGenerator.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "games/lexmoor/tools/StopWatchWrapper.h"
#include "runtime/store/SharedObject.h"
#include "runtime/text/Utf8.h"

namespace lexmoor {
namespace {
using nlohmann::json;

// A whole number that fits an int: a damaged store may hold 1e308 or 3e9.
bool isWhole(const json& v) {
  if (!v.is_number()) return false;
  // Read as a double first, so the range is tested before anything is converted to int. 7 and 7.0
  // pass, 7.5 fails, and so does -2147483648, because the limit is the same on both sides of zero.
  const double d = v.get<double>();
  return std::isfinite(d) && d == std::floor(d) && std::abs(d) <= double(std::numeric_limits<int>::max());
}

// Far beyond any real puzzle's moves or hints, and still well inside an int when counted on.
constexpr double kMostCounted = 1e9;

bool stringArray(const json& v) {
  return v.is_array() && std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_string(); });
}

// The signs are tested as well as the upper limits, since a stored or computed coordinate can be
// negative.
bool inGrid(long x, long y, unsigned w, unsigned h) { return x >= 0 && y >= 0 && x < long(w) && y < long(h); }

// Every word must read from its place, letter by letter.
bool wordsReadFromPlaces(const SavedPuzzle& p, unsigned w, unsigned h) {
  // Uses k in both lists, so fromJson() must have found them equally long before this runs.
  for (std::size_t k = 0; k < p.tableWordsPlaced.size(); ++k) {
    const auto dir = DirectionTable::find(p.wordsPlaceInfo[k].direction);
    if (!dir) return false;
    // Compared by code point, because a letter of several bytes still fills one cell.
    const std::u32string word = rt::decodeUtf8(p.tableWordsPlaced[k]);
    if (word.size() < 2) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      // From place (2, 5) with incX 1 and incY 0, the third letter is looked up at table[4][5].
      const long x = p.wordsPlaceInfo[k].x + long(i) * dir->incX;
      const long y = p.wordsPlaceInfo[k].y + long(i) * dir->incY;
      // The bounds test stands first, as it guards the table access after it.
      if (!inGrid(x, y, w, h) || p.table[x][y] != rt::encodeUtf8(std::u32string(1, word[i]))) return false;
    }
  }
  return true;
}

// The found count, the found lines and the struck words must tell the same story: a count
// ahead of the struck words would end the puzzle early.
bool validStatus(const json& s, const SavedPuzzle& p, unsigned w, unsigned h) {
  if (!s.is_array() || s.size() != 6) return false;
  const std::size_t found = p.solved.size();
  if (!isWhole(s[0]) || s[0].get<double>() != double(found)) return false;
  // This element may be fractional, unlike the next one, which must be whole.
  if (!s[1].is_number() || s[1].get<double>() < 0 || s[1].get<double>() > kMostCounted) return false;
  if (!isWhole(s[2]) || s[2].get<double>() < 0 || s[2].get<double>() > kMostCounted) return false;
  if (!s[3].is_array() || s[3].size() != found) return false;
  // A line is two cells, start and end. Both must lie in the grid, but they are not matched
  // against the word places.
  for (const auto& line : s[3]) {
    if (!line.is_array() || line.size() != 4 || !std::all_of(line.begin(), line.end(), isWhole)) return false;
    if (!inGrid(line[0].get<long>(), line[1].get<long>(), w, h) || !inGrid(line[2].get<long>(), line[3].get<long>(), w, h))
      return false;
  }
  // A value that is not a string becomes empty text and matches none of the choices, so "1" passes
  // and the number 1 fails.
  const auto diff = s[4].is_string() ? s[4].get<std::string>() : "";
  return (diff == "0" || diff == "1" || diff == "2") && s[5].is_string();
}

// Each found word is a hidden one, found once.
bool validSolved(const SavedPuzzle& p) {
  for (std::size_t i = 0; i < p.solved.size(); ++i) {
    const auto& w = p.solved[i];
    if (std::find(p.tableWordsPlaced.begin(), p.tableWordsPlaced.end(), w) == p.tableWordsPlaced.end()) return false;
    // Searches only the entries before i, so the first occurrence passes and a repeat is refused.
    if (std::find(p.solved.begin(), p.solved.begin() + long(i), w) != p.solved.begin() + long(i)) return false;
  }
  return true;
}
}  // namespace

// The name is the storage key, so changing one of these strings would leave the games saved under
// it unreachable. Each layout has its own key.
std::string SavedGame::nameForScreenClass() {
  if (!ThemeInstance::oldScreen) return "savedGame811111412294";
  return LexmoorMain::isIPHONE5 ? "savedGame12111212292" : "savedGame101111212293";
}

SavedGame::SavedGame(const std::string& name) : object_(rt::SharedObject::getLocal(name)) {}

bool SavedGame::holdsArray() const { return object_->state().is_array(); }

std::optional<SavedPuzzle> SavedGame::read(unsigned width, unsigned height) const {
  if (!holdsArray()) return std::nullopt;
  return fromJson(object_->data["state"], width, height);
}

void SavedGame::write(const SavedPuzzle& puzzle) {
  object_->setState(toJson(puzzle));
}

void SavedGame::clear() {
  object_->clear();
  object_->flush();
}

json SavedGame::toJson(const SavedPuzzle& p) {
  json places = json::array();
  for (const auto& place : p.wordsPlaceInfo) places.push_back({place.x, place.y, place.direction});
  // Unset optionals are written as false and 1. Every new save therefore has ten elements, and an
  // unset value comes back as a set one.
  return json::array({p.table, p.wordsPlaced, places, p.tableWordsPlaced, p.status, p.time, p.solved,
                      p.specialLanguage, p.r2LeftConsider.value_or(false), p.direction.value_or(1)});
}

std::optional<SavedPuzzle> SavedGame::fromJson(const json& s, unsigned width, unsigned height) {
  // Older saves may lack the last two elements; anything else must be there and be right.
  if (!s.is_array() || s.size() < 8 || s.size() > 10) return std::nullopt;
  SavedPuzzle p;
  // The table is stored by column: width columns of height cells. A save made for another grid
  // size ends here.
  if (!s[0].is_array() || s[0].size() != width) return std::nullopt;
  for (const auto& column : s[0]) {
    if (!stringArray(column) || column.size() != height) return std::nullopt;
    std::vector<std::string> cells;
    for (const auto& cell : column) {
      // A cell may be empty but holds at most one code point, matching the letter-by-letter
      // comparison later.
      if (rt::codePointCount(cell.get<std::string>()) > 1) return std::nullopt;
      cells.push_back(cell.get<std::string>());
    }
    p.table.push_back(std::move(cells));
  }
  // Sizes first: no more words than a puzzle hides, so nothing long is walked.
  const auto mostWords = std::size_t(PuzzleGenerator::kPlaceWords);
  if (!s[1].is_array() || !s[2].is_array() || !s[3].is_array() || !s[6].is_array()) return std::nullopt;
  // Elements 1, 2 and 3 are parallel lists in which one index means one word, so their sizes must
  // agree. The found words in element 6 may be fewer.
  if (s[3].size() > mostWords || s[1].size() != s[3].size() || s[2].size() != s[3].size() || s[6].size() > s[3].size())
    return std::nullopt;
  if (!stringArray(s[1]) || !stringArray(s[3])) return std::nullopt;
  p.wordsPlaced = s[1].get<std::vector<std::string>>();
  p.tableWordsPlaced = s[3].get<std::vector<std::string>>();
  for (const auto& place : s[2]) {
    if (!place.is_array() || place.size() != 3 || !isWhole(place[0]) || !isWhole(place[1]) || !place[2].is_string())
      return std::nullopt;
    p.wordsPlaceInfo.push_back({place[0].get<int>(), place[1].get<int>(), place[2].get<std::string>()});
  }
  // Needs the table, the grid words and the places, all of which are filled by now.
  if (!wordsReadFromPlaces(p, width, height)) return std::nullopt;
  if (!stringArray(s[6])) return std::nullopt;
  p.solved = s[6].get<std::vector<std::string>>();
  // p.solved must be set before this, because validStatus() compares the found count and the
  // number of lines with its size.
  if (!validSolved(p) || !validStatus(s[4], p, width, height)) return std::nullopt;
  p.status = s[4];
  const auto& time = s[5];
  // Written as a negated range so that NaN, which fails every comparison, is refused too.
  if (!time.is_number() || !(time.get<double>() >= 0 && time.get<double>() <= StopWatchWrapper::kLongestTime))
    return std::nullopt;
  p.time = time.get<double>();
  // The same names that ScriptAlphabet::scriptName() returns. A script added there must be added
  // here, or its saves are refused.
  static const std::vector<std::string> scripts{"", "hebrew", "arabic", "greek", "russian"};
  if (!s[7].is_string() || std::find(scripts.begin(), scripts.end(), s[7].get<std::string>()) == scripts.end())
    return std::nullopt;
  p.specialLanguage = s[7].get<std::string>();
  // When an older save lacks these elements the optionals stay unset, which differs from a stored
  // false.
  if (s.size() > 8) {
    if (!s[8].is_boolean()) return std::nullopt;
    p.r2LeftConsider = s[8].get<bool>();
  }
  if (s.size() > 9) {
    if (!isWhole(s[9])) return std::nullopt;
    p.direction = s[9].get<int>();
  }
  return p;
}

}  // namespace lexmoor
