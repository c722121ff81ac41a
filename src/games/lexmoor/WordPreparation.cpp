/*
 * Turns source words into parallel lists of display and grid forms, and supplies an ordering for
 * display forms. prepare walks each word character by character, and the script detected so far
 * decides which characters enter the grid form. That state carries over from word to word, so the
 * order of the words can affect the result.
 */
#include "games/lexmoor/WordPreparation.h"

#include <algorithm>

#include "runtime/text/CaseMapping.h"
#include "runtime/text/Utf8.h"

namespace lexmoor {
namespace {
constexpr char32_t kSharpS = U'\u00DF';
constexpr char32_t kFinalSigma = U'\u03C2';
constexpr char32_t kCapitalSigma = U'\u03A3';

// May lengthen a form: "STRAßE" has 6 characters and becomes "STRASSE" with 7.
void appendLetter(std::u32string& form, char32_t c) {
  if (c == kSharpS) {
    form += U"SS";
  } else {
    form.push_back(c);
  }
}

// Upper-case Greek shows a final sigma as a capital sigma, unless the word starts with it.
void capitaliseFinalSigma(std::u32string& display, std::u32string& grid, const WordPreparation::LowerCase& lower) {
  const auto isFinal = [&](char32_t c) { return lower(c) == kFinalSigma; };
  const auto first = std::find_if(grid.begin(), grid.end(), isFinal);
  // The grid form decides for both forms; a final sigma as its first letter leaves the whole word
  // alone.
  if (first == grid.end() || first == grid.begin()) return;
  std::replace_if(display.begin(), display.end(), isFinal, kCapitalSigma);
  std::replace_if(grid.begin(), grid.end(), isFinal, kCapitalSigma);
}
}  // namespace

PreparedWords WordPreparation::prepare(const std::vector<std::string>& words, bool uppercase) {
  return prepare(words, uppercase, [](char32_t c) { return rt::toLowerCase(c); });
}

PreparedWords WordPreparation::prepare(const std::vector<std::string>& words, bool uppercase, const LowerCase& lower) {
  PreparedWords out;
  out.displayForms.reserve(words.size());
  out.gridForms.reserve(words.size());
  for (const auto& word : words) {
    std::u32string display;
    std::u32string grid;
    for (char32_t c : rt::decodeUtf8(word)) {
      // A script once detected stays for the rest of the source.
      if (auto script = ScriptAlphabet::detect(c)) {
        const ScriptAlphabet* detected = &ScriptAlphabet::of(*script);
        out.alphabet = detected;
        out.specialLanguage = std::string(detected->name());
        out.r2LeftConsider = detected->rightToLeft();
      }
      appendLetter(display, c);
      if (out.alphabet->contains(c)) appendLetter(grid, c);
      if (uppercase && out.specialLanguage == "greek") capitaliseFinalSigma(display, grid, lower);
    }
    // Pushed even when the grid form is empty, so both lists keep the indices of words.
    out.displayForms.push_back(rt::encodeUtf8(display));
    out.gridForms.push_back(rt::encodeUtf8(grid));
  }
  return out;
}

bool WordPreparation::listedBefore(const std::string& a, const std::string& b, int direction) {
  if (direction == 1) return a < b;
  const std::u32string x = rt::decodeUtf8(a), y = rt::decodeUtf8(b);
  // Compares from the ends: "AB" and "CB" share B, then A against C decides.
  const auto [endX, endY] = std::mismatch(x.rbegin(), x.rend(), y.rbegin(), y.rend());
  if (endX != x.rend() && endY != y.rend()) return *endX < *endY;
  // Equal words reach both ends and give false, as a sort comparison requires.
  return endY == y.rend() && endX != x.rend();  // b ends a: the longer a comes first
}

}  // namespace lexmoor
