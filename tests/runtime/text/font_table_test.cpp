/*
 * Checks that the font names in use lead to installed families that hold the needed characters.
 * Some cases resolve a name to a face, split its family list and ask fontconfig about each entry.
 * Others lay out a text and read which family was chosen for each character. The results depend on
 * the fonts installed on the machine.
 */
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "runtime/text/FontTable.h"
#include "runtime/text/TextLayout.h"

namespace {

// Splits at commas and drops leading spaces, so "A, B" gives A and B. Each piece needs a character
// other than a space: for a blank one the search finds no position and substr() throws.
std::vector<std::string> familiesOf(const rt::FontFace& face) {
  std::vector<std::string> out;
  std::stringstream list(face.families);
  for (std::string f; std::getline(list, f, ',');) out.push_back(f.substr(f.find_first_not_of(' ')));
  return out;
}

// Fontconfig answers with its nearest font even when the family is missing, so this tells about
// the matched font, not about whether the family is installed. The character set belongs to the
// match and has to be read before the match is destroyed.
bool familyHasChar(const std::string& family, char32_t c) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  // FcFontMatch expects a pattern that has been through both substitutions, first the configured
  // rules and then the defaults.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcCharSet* chars = nullptr;
  bool has = match && FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, c);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return has;
}

TEST(FontTable, EveryFamilyOfEveryGameFontIsInstalled) {
  for (const std::string& name : rt::FontTable::gameNames()) {
    rt::FontFace face = rt::FontTable::resolve(name);
    std::vector<std::string> families = familiesOf(face);
    for (const rt::ScriptFamilies& s : face.byScript) {
      // A face made from the script's list alone lets the same splitter serve here.
      auto more = familiesOf({s.families});
      families.insert(families.end(), more.begin(), more.end());
    }
    // For a missing family fontconfig would name a substitute, so getting the same name back shows
    // that it is installed.
    for (const std::string& family : families) EXPECT_EQ(rt::FontTable::matchedFamily(family), family) << name;
  }
}

// What the player reads: each character of a laid-out text is drawn by the family it should be,
// so small Cyrillic letters in the default face are upright and not Comfortaa's cursive ones.
TEST(FontTable, EachScriptOfTheDefaultFaceIsSetInItsUprightFamily) {
  const struct {
    const char* text;
    const char* font;
    const char* family;
  } cases[] = {
      {"Word", "Quillory", "Comfortaa"},
      {"дтипл ДТИП ёй", "Quillory", "Manrope"},
      {"αβγδλ ΣΩ", "Quillory", "Comfortaa"},
      {"שלום", "Quillory", "Noto Sans Hebrew"},
      {"дтип", "FreeSans", "FreeSans"},
  };
  for (const auto& c : cases) {
    rt::TextLayout t;
    rt::TextFormat f;
    f.font = c.font;
    f.size = 24;
    t.setFormat(f);
    t.setText(c.text);
    for (std::size_t i = 0; i < t.length(); ++i) EXPECT_EQ(t.familyAt(i), c.family) << c.text << " char " << i;
  }
}

TEST(FontTable, MixedTextSwitchesFamilyWhereTheScriptChanges) {
  rt::TextLayout t;
  rt::TextFormat f;
  f.font = "Quillory";
  t.setFormat(f);
  t.setText("Ok: дом (Go)");  // spaces and brackets belong to the run they stand in
  // Characters 0 to 3 ("Ok: ") are in Comfortaa, 4 to 8 ("дом (") in Manrope and 9 to 11 ("Go)")
  // in Comfortaa again. Indexes count characters, not bytes: each Cyrillic letter takes two bytes
  // in UTF-8.
  const char* expected[] = {"Comfortaa", "Comfortaa", "Comfortaa", "Comfortaa", "Manrope",   "Manrope",
                            "Manrope",   "Manrope",   "Manrope",   "Comfortaa", "Comfortaa", "Comfortaa"};
  ASSERT_EQ(t.length(), std::size(expected));
  for (std::size_t i = 0; i < t.length(); ++i) EXPECT_EQ(t.familyAt(i), expected[i]) << "char " << i;
}

TEST(FontTable, FreeFontsMapToThemselves) {
  for (const char* name : {"FreeSans", "FreeSerif", "FreeMono"}) {
    EXPECT_EQ(rt::FontTable::resolve(name).families, name);
  }
}

TEST(FontTable, GameFontsCoverTheScriptsOfTheWordLists) {
  // Latin with diacritics, Greek, Cyrillic, Hebrew.
  const std::u32string sample = U"ÄÖÜßçñŁşĞ ΑΒΓΣςΩ ЖЩЯё שלוםאת";
  for (const char* name : {"Quillory", "Arial Unicode MS"}) {
    auto families = familiesOf(rt::FontTable::resolve(name));
    for (char32_t c : sample) {
      if (c == U' ') continue;
      // One family of the list is enough for a character, and different characters may come from
      // different families.
      bool covered = std::any_of(families.begin(), families.end(), [&](const std::string& f) { return familyHasChar(f, c); });
      EXPECT_TRUE(covered) << name << " lacks U+" << std::hex << static_cast<unsigned>(c);
    }
  }
}

TEST(FontTable, StopwatchFontsHaveDigitsColonAndHyphenInTheirOwnFace) {
  for (const std::string& name : rt::FontTable::gameNames()) {
    // Only the first choice is asked, so a digit that just a fallback family has counts as
    // lacking.
    std::string primary = rt::FontTable::primaryFamily(rt::FontTable::resolve(name));
    for (char32_t c : std::u32string(U"0123456789:-")) {
      EXPECT_TRUE(familyHasChar(primary, c)) << primary << " lacks '" << static_cast<char>(c) << "'";
    }
  }
}

TEST(FontTable, UnknownNameFallsBackToTheDefaultFace) {
  EXPECT_FALSE(rt::FontTable::knows("Comic Sans Nowhere"));
  EXPECT_EQ(rt::FontTable::resolve("Comic Sans Nowhere").families,
            rt::FontTable::resolve(rt::FontTable::kDefaultName).families);
}

}  // namespace

namespace {

TEST(FontTable, GameNamesAreFontconfigAliasesForTextInsideArt) {
  // Bold faces may carry their own family name ("CabinSketch"), so spaces do not count.
  auto squeeze = [](std::string s) {
    std::erase(s, ' ');
    return s;
  };
  // Has to come before the matching below: without the aliases fontconfig does not know the game
  // names and would pick some other font.
  rt::FontTable::registerAliases();
  for (const std::string& name : rt::FontTable::gameNames()) {
    EXPECT_EQ(squeeze(rt::FontTable::matchedFamily(name)),
              squeeze(rt::FontTable::primaryFamily(rt::FontTable::resolve(name))))
        << name;
  }
}

}  // namespace
