/*
 * Defines which characters count as grid letters in each script and measures words by them. Each
 * alphabet is a single shared object, built on first use from inclusive code point ranges;
 * contains() searches the ranges, and the constructor also spells them out as text. detect() and
 * scriptOf() find the script of given characters, and isPlaceable() combines the two length
 * measures.
 */
#include "games/lexmoor/ScriptAlphabet.h"

#include <algorithm>

#include "runtime/text/Utf8.h"

namespace lexmoor {
namespace {

// Counts as two letters in both lengths, as its usual capital form is SS.
constexpr char32_t kSharpS = U'\u00DF';

}  // namespace

ScriptAlphabet::ScriptAlphabet(Script script, std::vector<std::pair<char32_t, char32_t>> ranges)
    : script_(script), ranges_(std::move(ranges)) {
  for (auto [first, last] : ranges_)
    for (char32_t c = first; c <= last; ++c) rt::appendUtf8(text_, c);
}

// Lower-case b, f, m, p, q, v and x are missing from the Latin set on purpose: lists are written
// in capitals, and puzzles have always been built with exactly this set.
const ScriptAlphabet& ScriptAlphabet::latin() {
  static const ScriptAlphabet a(Script::Latin,
                                {{0x26, 0x26},     {0x30, 0x39},     {0x41, 0x5A},     {0x61, 0x61},
                                 {0x63, 0x65},     {0x67, 0x6C},     {0x6E, 0x6F},     {0x72, 0x75},
                                 {0x77, 0x77},     {0x79, 0x7A},     {0xC0, 0xD6},     {0xD8, 0xF6},
                                 {0xF8, 0x113},    {0x116, 0x127},   {0x12A, 0x12B},   {0x12E, 0x131},
                                 {0x134, 0x137},   {0x139, 0x13B},   {0x13D, 0x13E},   {0x141, 0x148},
                                 {0x14C, 0x14D},   {0x150, 0x165},   {0x16A, 0x17E},   {0x1A0, 0x1A1},
                                 {0x1AF, 0x1B0}});
  return a;
}

const ScriptAlphabet& ScriptAlphabet::greek() {
  static const ScriptAlphabet a(Script::Greek, {{0x386, 0x386}, {0x388, 0x38A}, {0x38C, 0x38C}, {0x38E, 0x3CE}});
  return a;
}

const ScriptAlphabet& ScriptAlphabet::cyrillic() {
  static const ScriptAlphabet a(Script::Cyrillic, {{0x401, 0x401}, {0x410, 0x44F}, {0x451, 0x451}});
  return a;
}

// Includes the points U+05BC, U+05C1 and U+05C2, so in gridLength() each counts as a letter of its
// own.
const ScriptAlphabet& ScriptAlphabet::hebrew() {
  static const ScriptAlphabet a(Script::Hebrew, {{0x5BC, 0x5BC}, {0x5C1, 0x5C2}, {0x5D0, 0x5EA}});
  return a;
}

const ScriptAlphabet& ScriptAlphabet::arabic() {
  static const ScriptAlphabet a(Script::Arabic,
                                {{0x621, 0x63A}, {0x640, 0x64A}, {0x6A4, 0x6A4}, {0x6CC, 0x6CC}, {0x6F0, 0x6F9}});
  return a;
}

const ScriptAlphabet& ScriptAlphabet::of(Script script) {
  switch (script) {
    case Script::Hebrew: return hebrew();
    case Script::Arabic: return arabic();
    case Script::Greek: return greek();
    case Script::Cyrillic: return cyrillic();
    case Script::Latin: break;
  }
  return latin();
}

// Latin is not tried, so no result means a Latin letter, a digit or an unlisted character. The
// four sets do not overlap, so the order of the tests does not matter.
std::optional<Script> ScriptAlphabet::detect(char32_t c) {
  for (Script s : {Script::Hebrew, Script::Arabic, Script::Greek, Script::Cyrillic})
    if (of(s).contains(c)) return s;
  return std::nullopt;
}

// The last recognised character decides: a Hebrew word followed by a Greek one gives Greek.
// Without such a character the result is Latin.
Script ScriptAlphabet::scriptOf(const std::vector<std::string>& words) {
  Script script = Script::Latin;
  for (const auto& w : words)
    for (char32_t c : rt::decodeUtf8(w))
      if (auto s = detect(c)) script = *s;
  return script;
}

// SavedGame::fromJson() accepts exactly these names, so renaming one here alone would make saves
// that carry it unreadable.
std::string_view ScriptAlphabet::scriptName(Script script) {
  switch (script) {
    case Script::Hebrew: return "hebrew";
    case Script::Arabic: return "arabic";
    case Script::Greek: return "greek";
    case Script::Cyrillic: return "russian";
    case Script::Latin: break;
  }
  return "";
}

bool ScriptAlphabet::contains(char32_t c) const {
  return std::any_of(ranges_.begin(), ranges_.end(), [c](auto r) { return c >= r.first && c <= r.second; });
}

// The limit applies to displayLength(), not to the letters placed in the grid.
std::size_t ScriptAlphabet::maxDisplayLength() const {
  switch (script_) {
    case Script::Hebrew: return 8;
    case Script::Arabic: return 6;
    default: return 10;
  }
}

// Characters outside the alphabet are skipped. In Latin "AB-C" gives 3, and "Straße" gives 7
// because ß counts twice.
std::size_t ScriptAlphabet::gridLength(std::u32string_view word) const {
  std::size_t n = 0;
  for (char32_t c : word)
    if (contains(c)) n += c == kSharpS ? 2 : 1;
  return n;
}

// Counts every character, listed or not, so "AB-C" gives 4 here.
std::size_t ScriptAlphabet::displayLength(std::u32string_view word) const {
  return word.size() + static_cast<std::size_t>(std::count(word.begin(), word.end(), kSharpS));
}

// Too long is judged by what is shown, too short by what reaches the grid: "A-" shows two
// characters but has one grid letter and is refused. Saved games demand the same minimum of two.
bool ScriptAlphabet::isPlaceable(std::u32string_view word) const {
  return displayLength(word) <= maxDisplayLength() && gridLength(word) >= 2;
}

}  // namespace lexmoor
