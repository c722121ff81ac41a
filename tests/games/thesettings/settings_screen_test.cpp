/*
 * Checks the texts and the rules behind the settings screen without opening it. The texts are
 * compared in shape across the interface languages, because they are read by position and a
 * missing entry would shift those after it. The rules are static functions called directly with
 * small tables of cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/lexmoor/Settings.h"
#include "games/lexmoor/thesettings/SettingsScreen.h"
#include "games/lexmoor/thesettings/SettingsTexts.h"

namespace lexmoor::test {
namespace {

using nlohmann::json;

TEST(SettingsTexts, EveryInterfaceLanguageHasAllEntriesInTheirShapes) {
  const auto& all = settingsDialogTexts();
  ASSERT_EQ(all.size(), Settings::interfaceCodes().size());
  // Entry -> number of texts in it (0 for a single text).
  const std::size_t shape[22] = {0, 0, 4, 0, 0, 4, 0, 0, 0, 0, 0, 0, 7, 0, 0, 2, 0, 0, 0, 13, 5, 3};
  for (const auto& code : Settings::interfaceCodes()) {
    const json& t = all.at(code);
    ASSERT_EQ(t.size(), 22u) << code;
    for (int i = 0; i < 22; ++i) {
      if (shape[i] == 0)
        EXPECT_TRUE(t[i].is_string()) << code << " entry " << i;
      else
        EXPECT_EQ(t[i].size(), shape[i]) << code << " entry " << i;
    }
    // These entries are prefixes to which a value is appended, so the closing space has to be part
    // of the text.
    for (int prefix : {4, 7, 8, 17}) EXPECT_EQ(t[prefix].get<std::string>().back(), ' ') << code << " entry " << prefix;
    // Entry 12 is the same list in every language.
    EXPECT_EQ(t[12], all.at("en")[12]) << code;
  }
}

// The shorter labels apply to the code en alone: House becomes At Home there and stays House under
// de.
TEST(SettingsScreenRules, TopCategoryLabelsChangeOnlyForEnglish) {
  struct Case {
    const char* code;
    const char* name;
    const char* label;
  };
  const Case cases[] = {{"en", "The Outdoors", "Outdoors"}, {"en", "House", "At Home"},
                        {"en", "Inside The House", "Inside House"}, {"en", "Clothing", "Clothing"},
                        {"de", "The Outdoors", "The Outdoors"}, {"de", "House", "House"}};
  for (const Case& c : cases)
    EXPECT_EQ(SettingsScreen::topCategoryLabels(c.code, {c.name}), std::vector<std::string>{c.label}) << c.name;
}

// Sea is contained in Sea Animals, so a search for part of a name would tick both. The chosen
// names may come as a flat list or wrapped in one more array, and a value that is no array ticks
// nothing.
TEST(SettingsScreenRules, SubcategoriesAreTickedByTheirWholeName) {
  const std::vector<std::string> subs{"Sea", "Sea Animals", "Birds"};
  struct Case {
    const char* name;
    json entry;
    std::vector<bool> ticks;
  };
  const Case cases[] = {{"the default form ticks all", json::array({json::array({"Sea", "Sea Animals", "Birds"})}),
                         {true, true, true}},
                        {"a longer name does not tick the shorter", json::array({"Sea Animals"}), {false, true, false}},
                        {"the shorter does not tick the longer", json::array({"Sea"}), {true, false, false}},
                        {"nothing chosen", json::array(), {false, false, false}},
                        {"damaged entry", json("Sea"), {false, false, false}}};
  for (const Case& c : cases) EXPECT_EQ(SettingsScreen::tickedSubcategories(subs, c.entry), c.ticks) << c.name;
}

// Equal sizes and one match for each code together rule out missing, doubled and unknown codes.
TEST(SettingsScreenRules, TheWordListChooserNamesEveryWordListOnce) {
  const auto& names = SettingsScreen::wordListNames();
  ASSERT_EQ(names.size(), Settings::wordListCodes().size());
  for (const auto& code : Settings::wordListCodes()) {
    int found = 0;
    for (const auto& n : names) found += n.second == code;
    EXPECT_EQ(found, 1) << code;
  }
  // The Hebrew name is stored with its last letter first, so the same word typed in reading order
  // would not match.
  EXPECT_EQ(names[15].first, "תירבע");
}

}  // namespace
}  // namespace lexmoor::test
