/*
 * Reads a word-list text in one pass: a header of "key = value" lines, then top categories, their
 * subcategories and one word per line. Errors are collected with their line number and reading
 * goes on, so the result may be partly filled and the caller has to look at errors.
 */
#include "games/lexmoor/vocabularies/VocabularyParser.h"

#include <charconv>

namespace lexmoor {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The whole of s must be the number: "12x" fails, though out then already holds 12.
bool parseInt(std::string_view s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// "== name" and "-- name": the marker, one optional space, then the name exactly as written.
bool marker(std::string_view line, std::string_view mark, std::string& name) {
  if (line.substr(0, 2) != mark) return false;
  line.remove_prefix(2);
  if (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  name = std::string(line);
  return true;
}

}  // namespace

VocabularyParser::Result VocabularyParser::parse(std::string_view text) {
  Result r;
  bool haveCode = false, haveClass = false, inBody = false;
  int lineNo = 0;
  // Takes lineNo by reference, so each error carries the line being read at that moment.
  auto fail = [&](std::string message) { r.errors.push_back({lineNo, std::move(message)}); };

  while (!text.empty()) {
    ++lineNo;
    auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Skipped lines are counted already, which keeps the numbers true to the text.
    if (line.empty() || line.front() == '#') continue;

    std::string name;
    if (marker(line, "==", name)) {
      // The first "==" ends the header for good; a later "code = x" is taken as a word.
      inBody = true;
      r.categorized.push_back({std::move(name), {}});
      // Runs parallel to categorized: entry i is the line of top category i.
      r.topCategoryLines.push_back(lineNo);
    } else if (marker(line, "--", name)) {
      if (r.categorized.empty()) {
        fail("subcategory before any top category");
        continue;
      }
      r.categorized.back().subcategories.push_back({std::move(name), {}});
    } else if (inBody) {
      if (r.categorized.back().subcategories.empty()) {
        fail("word before any subcategory");
        continue;
      }
      r.categorized.back().subcategories.back().words.emplace_back(line);
    } else {
      auto eq = line.find('=');
      if (eq == std::string_view::npos) {
        if (!trim(line).empty()) fail("expected 'key = value' in the header");
        continue;
      }
      auto key = trim(line.substr(0, eq));
      auto value = line.substr(eq + 1);
      // "ca # note" gives "ca"; a header value therefore cannot contain '#'.
      if (auto hash = value.find('#'); hash != std::string_view::npos) value = value.substr(0, hash);
      value = trim(value);
      if (key == "code") {
        r.code = value, haveCode = true;
      } else if (key == "class") {
        r.className = value, haveClass = true;
      } else if (key == "aggregate") {
        if (!parseInt(value, r.aggregate)) fail("aggregate is not a number");
      } else if (key == "aggregated") {
        // Takes one number per round: "3 x 7" keeps 3, reports the x and stops before 7.
        while (!(value = trim(value)).empty()) {
          auto sp = value.find_first_of(" \t");
          int pos = 0;
          if (!parseInt(value.substr(0, sp), pos)) {
            fail("aggregated holds something that is not a number");
            break;
          }
          r.aggregated.push_back(pos);
          value.remove_prefix(sp == std::string_view::npos ? value.size() : sp);
        }
      } else {
        fail("unknown header key '" + std::string(key) + "'");
      }
    }
  }
  lineNo = 0;
  if (!haveCode) fail("header has no code");
  if (!haveClass) fail("header has no class");
  if (r.categorized.empty()) fail("no top category");
  return r;
}

}  // namespace lexmoor
