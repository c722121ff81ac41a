/*
 * Checks one word list from start to end inside the constructor and keeps the outcome as error
 * texts, warning texts and table rows. The parsed header is compared with the plan for the list's
 * code, then each category is walked twice: once to check its words, once to count what a puzzle
 * can place. Problems are collected instead of thrown, so one run can report many of them. A code
 * without a plan or factory entry ends the work early and leaves the table without rows. Printing
 * reads just what the constructor stored.
 */
#include "VocabularyChecker.h"

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <set>
#include <sstream>

#include "ListPlan.h"
#include "PluralPairs.h"
#include "games/lexmoor/ScriptAlphabet.h"
#include "games/lexmoor/vocabularies/VocabularyFactory.h"
#include "games/lexmoor/vocabularies/VocabularyParser.h"
#include "runtime/text/CaseMapping.h"
#include "runtime/text/Utf8.h"

namespace lexmoor::tools {
namespace {

// These may stand inside an entry without being looked up in the script's alphabet.
bool isSeparator(char32_t c) { return c == U' ' || c == U'-' || c == U'.' || c == U'\''; }

// Points are in the Hebrew grid alphabet, but the lists are written without them.
bool isHebrewPoint(char32_t c) { return c == 0x5BC || c == 0x5C1 || c == 0x5C2; }

// The width is a minimum: 0xE9 gives U+00E9, while a five-digit code point keeps all its digits.
// The cast makes the stream print a number, as it has no output for char32_t itself.
std::string hex(char32_t c) {
  std::ostringstream s;
  s << "U+" << std::uppercase << std::hex << std::setw(4) << std::setfill('0') << static_cast<unsigned>(c);
  return s.str();
}

// Spaces: none at either end, never two in a row; also used for names.
std::string spacingProblem(std::string_view text) {
  // This test comes first because front() and back() below need a non-empty string. An entry of
  // nothing but spaces and tabs counts as empty too.
  if (text.find_first_not_of(" \t") == std::string_view::npos) return "is an empty entry";
  if (text.front() == ' ' || text.back() == ' ') return "has a leading or trailing space";
  if (text.find("  ") != std::string_view::npos) return "has a doubled space";
  if (text.find('\t') != std::string_view::npos) return "holds a tab";
  return {};
}

// Message helper; the reserve covers the text and both quote marks, so the appends need no second
// allocation.
std::string inQuotes(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out.push_back('\'');
  out.append(s);
  out.push_back('\'');
  return out;
}

// Counts code points, because setw would count the bytes of a UTF-8 name and shift the columns
// after an accented letter. Longer text is returned uncut, which also keeps the unsigned
// subtraction from wrapping.
std::string padded(const std::string& s, std::size_t width) {
  auto n = rt::codePointCount(s);
  return n >= width ? s : s + std::string(width - n, ' ');
}

}  // namespace

// An empty `where` marks a problem of the list as a whole and leaves out the middle part, giving
// "en.txt: ..." instead of "en.txt: 'House': ...".
void VocabularyChecker::error(const std::string& where, const std::string& what) {
  errors_.push_back(file_ + ": " + (where.empty() ? "" : where + ": ") + what);
}

void VocabularyChecker::warn(const std::string& where, const std::string& what) {
  warnings_.push_back(file_ + ": " + (where.empty() ? "" : where + ": ") + what);
}

// The file name does more than label messages: its stem must equal the code inside the list.
VocabularyChecker::VocabularyChecker(std::string fileName, std::string_view text) : file_(std::move(fileName)) {
  const auto list = VocabularyParser::parse(text);
  // Parse errors do not stop the checks, which go on with whatever the parser delivered. A line of
  // 0 means that the error belongs to no line.
  for (const auto& e : list.errors) error(e.line ? "line " + std::to_string(e.line) : "", e.message);
  code_ = list.code;

  const std::string stem = std::filesystem::path(file_).stem().string();
  if (list.code != stem) error("", "code " + inQuotes(list.code) + " does not match the file name");
  const ListPlan* plan = ListPlan::find(list.code);
  const auto* entry = VocabularyFactory::find(list.code);
  // Everything below reads both `plan` and `entry`, so neither may be null past this point.
  if (!plan || !entry) {
    error("", "no word-list class for code " + inQuotes(list.code));
    return;
  }
  if (list.className != entry->className)
    error("", "class " + inQuotes(list.className) + " should be " + inQuotes(entry->className));
  if (list.aggregate != plan->aggregatePosition())
    error("", "aggregate should be " + std::to_string(plan->aggregatePosition()));
  if (list.aggregated != plan->aggregatedPositions()) error("", "aggregated should list the eleven topics");

  const auto& cats = list.categorized;
  if (cats.size() != plan->topCategoryCount())
    error("", std::to_string(cats.size()) + " top categories, should be " + std::to_string(plan->topCategoryCount()));
  // Positions in the header run in steps of two, so position 12 is category index 6. The index is
  // compared with the size because a wrong number of categories has been reported but not refused.
  const std::size_t aggregateIndex = static_cast<std::size_t>(plan->aggregatePosition() / 2);
  if (aggregateIndex < cats.size() && cats[aggregateIndex].name != plan->aggregateName)
    error("", "the aggregate should be named " + inQuotes(plan->aggregateName));
  if (!plan->names.empty()) {
    // Compares the part both sides have, so a list with too few or too many categories stays
    // within bounds.
    for (std::size_t k = 0; k < std::min(cats.size(), plan->names.size()); ++k)
      if (cats[k].name != plan->names[k])
        error("top category " + std::to_string(2 * k), "should be named " + inQuotes(plan->names[k]));
  }
  if (list.code == "en") {
    // The settings screen shortens these labels; without them its relabelling has nothing to do.
    if (cats.size() > 6 && cats[6].name != "House") error("", "the at-home topic should be named 'House'");
    // The space after "The" matters: a name such as "Theatre" does not satisfy this.
    if (std::none_of(cats.begin(), cats.end(), [](const auto& c) { return c.name.starts_with("The "); }))
      error("", "no top category is named with a leading 'The '");
  }

  const ScriptAlphabet& alphabet = ScriptAlphabet::of(plan->script);
  std::set<std::string> topNames;
  for (std::size_t k = 0; k < cats.size(); ++k) {
    const auto& top = cats[k];
    const std::string where = inQuotes(top.name);
    // Located by position instead of by name, since a blank name would not tell the reader where
    // to look.
    if (auto p = spacingProblem(top.name); !p.empty()) error("top category " + std::to_string(2 * k), "name " + p);
    if (!topNames.insert(top.name).second) error(where, "top-category name stands twice");
    if (top.subcategories.size() != 1 || top.subcategories.front().name != "-") {
      error(where, "should have exactly one subcategory, named '-'");
      // The front() calls below need a subcategory, so this category gets no further checks and no
      // table row. With several subcategories the checks go on, but the word checks look at the
      // first one.
      if (top.subcategories.empty()) continue;
    }
    for (const auto& sub : top.subcategories)
      if (sub.name.find(',') != std::string::npos)
        error(where, "subcategory " + inQuotes(sub.name) + " holds a comma, which the stored choice splits at");

    const bool isAggregate = k == aggregateIndex;
    const bool ownLower = isAggregate && plan->lowerCaseOwnWords;
    const auto& words = top.subcategories.front().words;
    if (isAggregate && plan->ownWords == ListPlan::OwnWords::None && !words.empty())
      error(where, "the aggregate must have no words of its own");
    if (isAggregate && plan->ownWords == ListPlan::OwnWords::Required && words.empty())
      error(where, "the aggregate must have words of its own");

    // Starts afresh for each category, so the same word may stand in two categories without an
    // error.
    std::set<std::string> seen;
    for (const auto& word : words) {
      const auto letters = rt::decodeUtf8(word);
      const std::string w = inQuotes(word);
      if (auto p = spacingProblem(word); !p.empty()) {
        error(where, w + " " + p);
        // The other spacing problems let the word run through the remaining checks. The comparison
        // relies on the exact text spacingProblem returns, so both must change together.
        if (p == "is an empty entry") continue;
      }
      for (char32_t c : letters) {
        if (isSeparator(c)) continue;
        if (!alphabet.contains(c)) {
          error(where, w + " holds " + hex(c) + ", which is not in the " +
                           std::string(plan->script == Script::Latin ? "latin" : ScriptAlphabet::scriptName(plan->script)) +
                           " alphabet");
        } else if (plan->script == Script::Hebrew && isHebrewPoint(c)) {
          error(where, w + " holds the vowel point " + hex(c));
        }
      }
      // A word passes when mapping its case changes nothing. The aggregate's own words are held to
      // lower case if the plan says so, all others to capitals.
      if (ownLower ? rt::toLowerCase(word) != word : rt::toUpperCase(word) != word)
        error(where, w + (ownLower ? " is not in lower case" : " is not in capitals"));
      if (!seen.insert(word).second) error(where, w + " stands twice");
      if (!alphabet.isPlaceable(letters))
        error(where, w + " can never be placed (" + std::to_string(alphabet.displayLength(letters)) +
                         " characters, at most " + std::to_string(alphabet.maxDisplayLength()) + ")");
    }

    // Basic words may pair (a pronoun and its plural); first names are no nouns.
    if (plan->isTopic(k) || isAggregate)
      for (const auto& p : PluralPairs::find(list.code, words)) {
        const std::string both = inQuotes(p.singular) + " and " + inQuotes(p.plural);
        // The difference reaches the exit status of the tool: errors make it fail, warnings do
        // not.
        if (p.certain)
          error(where, both + " are one word in the singular and the plural: keep one");
        else
          warn(where, both + " may be one word in the singular and the plural");
      }

    // The table shows what a puzzle can draw from: the aggregate with its copies.
    std::vector<std::string> offered = words;
    // Position 4 stands for category 2. The aggregate's own position is passed over, as its words
    // are already in `offered`.
    if (isAggregate)
      for (int pos : list.aggregated)
        if (pos >= 0 && static_cast<std::size_t>(pos / 2) < cats.size() && pos / 2 != static_cast<int>(k))
          for (const auto& sub : cats[pos / 2].subcategories)
            offered.insert(offered.end(), sub.words.begin(), sub.words.end());
    // `entries` counts repeats, while `placeable` counts distinct words: a word copied from two
    // topics adds two to the first and one to the second.
    CategoryRow row{static_cast<int>(2 * k), top.name, offered.size(), 0, {}};
    std::set<std::string> counted, grids;
    for (const auto& word : offered) {
      const auto letters = rt::decodeUtf8(word);
      // The order matters: only a placeable word is entered in `counted`, and a repeated one is
      // dropped before it can be taken for a clash in the grid.
      if (!alphabet.isPlaceable(letters) || !counted.insert(word).second) continue;
      std::u32string grid;
      // Keeps just the characters that take a cell. Where the space is not in the alphabet, "ICE
      // CREAM" and "ICECREAM" both become ICECREAM.
      for (char32_t c : rt::toUpperCase(letters))
        if (alphabet.contains(c)) grid.push_back(c);
      // The aggregate is exempt, as it draws its words from several topics. A word warned about
      // here is still counted below.
      if (!isAggregate && !grids.insert(rt::encodeUtf8(grid)).second)
        warn(where, inQuotes(word) + " fills the grid like another word of this category");
      ++row.placeable;
      // The last slot takes everything longer: a word of 12 cells is counted under 10.
      ++row.byLength[std::min<std::size_t>(alphabet.gridLength(letters), 10)];
    }

    const bool topic = plan->isTopic(k), names = plan->isNameList(k);
    // A topic's minimum goes before that of a name list; a category that is neither needs 15
    // words.
    const std::size_t needed = topic ? plan->minTopicWords : names ? plan->minNames : 15;
    if (row.placeable < needed)
      error(where, std::to_string(row.placeable) + " distinct placeable words, needs " + std::to_string(needed));
    if (topic || names) {
      std::string thin;
      // Collects the short lengths into one text such as "8, 9", so a category gets one warning at
      // most. Two-cell words appear in the table but are not judged here.
      for (std::size_t len = 3; len <= alphabet.maxDisplayLength(); ++len)
        if (row.byLength[len] < 10) thin += (thin.empty() ? "" : ", ") + std::to_string(len);
      if (!thin.empty()) warn(where, "fewer than 10 words of length " + thin);
    }
    // The row is moved from and must not be read after this.
    rows_.push_back(std::move(row));
  }
}

// The widths here match the headings: " entries" takes 8 characters, " placeable" 10 and each
// length 4. A changed heading needs the same change in the rows below.
void VocabularyChecker::printTable(std::ostream& out) const {
  out << code_ << " (" << file_ << ")\n";
  out << "  pos  " << padded("top category", 24) << " entries placeable   2   3   4   5   6   7   8   9  10\n";
  for (const auto& r : rows_) {
    out << "  " << std::setw(3) << r.position << "  " << padded(r.name, 24) << std::setw(8) << r.entries
        << std::setw(10) << r.placeable;
    for (std::size_t len = 2; len <= 10; ++len) out << std::setw(4) << r.byLength[len];
    out << '\n';
  }
}

}  // namespace lexmoor::tools
