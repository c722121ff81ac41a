/*
 * Checks how WordPreparation turns raw words into a display form and a grid form, and how it
 * orders words for the list. Preparing a batch also settles one script for all of it, with an
 * alphabet and a reading direction to match. The main table passes in a small lower-casing
 * function of its own, and a separate test uses the built-in mapping for the final sigma.
 */
#include <gtest/gtest.h>

#include "games/lexmoor/WordPreparation.h"

namespace {
using lexmoor::PreparedWords;
using lexmoor::WordPreparation;

// Enough of lower-casing for these words: Greek capitals and the upper-case final sigma.
char32_t greekLower(char32_t c) {
  if (c == U'\u03A2') return U'\u03C2';
  // Greek small letters stand 0x20 above their capitals: U+0391 becomes U+03B1.
  if (c >= U'\u0391' && c <= U'\u03A9') return c + 0x20;
  return c;
}

// One batch of words and what preparing it must give. An empty `script` stands for Latin.
struct Case {
  const char* what;
  std::vector<std::string> words;
  bool uppercase;
  std::vector<std::string> display;
  std::vector<std::string> grid;
  std::string script;
  bool rightToLeft;
};

// Words are prepared in order, and a script found in one applies to those after it: HAUS keeps its
// letters before the Greek word and loses them after it. A word left without letters stays as an
// empty grid form, so both result lists keep the positions of the input.
TEST(WordPreparation, DisplayAndGridForms) {
  const Case cases[] = {
      {"Latin keeps & and digits, drops spaces and punctuation", {"R&B", "COVID-19", "O'NEILL", "NEW YORK"}, true,
       {"R&B", "COVID-19", "O'NEILL", "NEW YORK"}, {"R&B", "COVID19", "ONEILL", "NEWYORK"}, "", false},
      {"sharp s becomes SS in both forms", {"STRAßE", "FUß"}, true, {"STRASSE", "FUSS"}, {"STRASSE", "FUSS"}, "",
       false},
      {"Cyrillic hyphen stays in the display form only", {"ИНТЕРНЕТ-КАФЕ", "ЧАЙ"}, true,
       {"ИНТЕРНЕТ-КАФЕ", "ЧАЙ"}, {"ИНТЕРНЕТКАФЕ", "ЧАЙ"}, "russian", false},
      {"Greek final sigma is capitalised in upper case", {"ΛΟΓΟ\u03A2", "ΚΟΣΜΟΣ"}, true, {"ΛΟΓΟΣ", "ΚΟΣΜΟΣ"},
       {"ΛΟΓΟΣ", "ΚΟΣΜΟΣ"}, "greek", false},
      {"Greek final sigma stays in lower case", {"ΛΟΓΟ\u03A2"}, false, {"ΛΟΓΟ\u03A2"}, {"ΛΟΓΟ\u03A2"}, "greek",
       false},
      {"a leading final sigma is left alone", {"\u03A2ΟΣ"}, true, {"\u03A2ΟΣ"}, {"\u03A2ΟΣ"}, "greek", false},
      {"the script sticks: Latin after Greek loses its letters", {"HAUS", "ΛΟΓΟΣ", "HAUS"}, true,
       {"HAUS", "ΛΟΓΟΣ", "HAUS"}, {"HAUS", "ΛΟΓΟΣ", ""}, "greek", false},
      {"the last script detected wins", {"ΛΟΓΟΣ", "ЧАЙ", "ΛΟΓΟΣ"}, true, {"ΛΟΓΟΣ", "ЧАЙ", "ΛΟΓΟΣ"},
       {"ΛΟΓΟΣ", "ЧАЙ", "ΛΟΓΟΣ"}, "greek", false},
      {"Hebrew reads right to left", {"שלום", "A שלום"}, true, {"שלום", "A שלום"}, {"שלום", "שלום"}, "hebrew", true},
      {"Arabic reads right to left", {"كتاب"}, true, {"كتاب"}, {"كتاب"}, "arabic", true},
  };
  for (const auto& c : cases) {
    const PreparedWords prepared = WordPreparation::prepare(c.words, c.uppercase, greekLower);
    EXPECT_EQ(prepared.displayForms, c.display) << c.what;
    EXPECT_EQ(prepared.gridForms, c.grid) << c.what;
    EXPECT_EQ(prepared.specialLanguage, c.script) << c.what;
    EXPECT_EQ(prepared.r2LeftConsider, c.rightToLeft) << c.what;
    EXPECT_EQ(prepared.alphabet->name(), c.script) << c.what;
  }
}

}  // namespace

namespace {
// With the runtime's own case mapping, a final sigma from the word list shows as a capital sigma.
TEST(WordPreparationCaseMapping, FinalSigmaWithTheRealMapping) {
  // U+03A2 is not an assigned character, so it must become U+03A3 before it is shown in capitals.
  // Without capitals the word passes through unchanged.
  const std::vector<std::string> words{"\u039B\u039F\u0393\u039F\u03A2"};  // as getVocabulary upper-cases it
  EXPECT_EQ(lexmoor::WordPreparation::prepare(words, true).displayForms[0], "\u039B\u039F\u0393\u039F\u03A3");
  EXPECT_EQ(lexmoor::WordPreparation::prepare(words, false).displayForms[0], words[0]);
}
}  // namespace

namespace {
using lexmoor::WordPreparation;

// Direction 1 compares by character code from the first letter, direction 0 from the last. When
// one word runs out, the two differ: from the front the shorter comes first, from the end the
// longer does, so TRAUM stands before RAUM. Equal words are not before each other, as a sort
// needs.
TEST(WordPreparation, WordListOrder) {
  const struct {
    const char* a;
    const char* b;
    int direction;
    bool before;
  } cases[] = {
      {"ZEBRA", "ÄPFEL", 1, true},  // character codes: Ä after Z
      {"HAUS", "HAUSE", 1, true},
      {"HAUS", "HAUS", 1, false},
      {"LAMA", "KUH", 0, true},  // from the end: A before H
      {"KUH", "LAMA", 0, false},
      {"AFFE", "SCHAF", 0, true},  // E before F
      {"BAUM", "TRAUM", 0, true},
      {"TRAUM", "BAUM", 0, false},
      {"TRAUM", "RAUM", 0, true},  // a word that ends another is not smaller
      {"RAUM", "TRAUM", 0, false},
      {"RAUM", "RAUM", 0, false},
      {"ДОМ", "ЛОМ", 0, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WordPreparation::listedBefore(c.a, c.b, c.direction), c.before)
        << c.a << " before " << c.b << " in direction " << c.direction;
}

}  // namespace
