/*
 * Goes through the entries of VocabularyFactory and checks that each list present in the source
 * tree is built in, can be created and has enough usable words in its default category. Lists
 * absent from the sources are skipped, but must then be absent from the built-in assets too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "games/lexmoor/ScriptAlphabet.h"
#include "games/lexmoor/vocabularies/VocabularyFactory.h"
#include "runtime/assets/EmbeddedAssets.h"
#include "runtime/text/Utf8.h"

namespace {
using lexmoor::ScriptAlphabet;
using lexmoor::VocabularyFactory;

bool isInterfaceCode(std::string_view code) {
  for (std::string_view c : {"de", "en", "es", "it", "fr", "pt", "ru"})
    if (c == code) return true;
  return false;
}

// Lists land one by one; each present list must already serve a first puzzle.
TEST(WordListsTest, DefaultCategoryOfEveryListOffersAPuzzle) {
  for (const auto& entry : VocabularyFactory::entries()) {
    const std::string file = "vocabularies/" + std::string(entry.code) + ".txt";
    SCOPED_TRACE(file);
    const bool inSources = std::filesystem::exists(std::filesystem::path(LEXMOOR_SOURCE_DIR) / "assets" / file);
    // Compares both ways: a list in the sources but not embedded fails, and so does one embedded
    // but gone from the sources.
    ASSERT_EQ(rt::findAsset(file).has_value(), inSources);
    if (!inSources) continue;
    auto list = VocabularyFactory::create(entry.code);
    ASSERT_NE(list, nullptr);
    const auto& names = list->topCategories();
    ASSERT_FALSE(names.empty());
    // Lists for the interface codes start with their second category, the others with the first.
    // The size check keeps names[1] in range for a list with a single category.
    const std::string& chosen = isInterfaceCode(entry.code) && names.size() > 1 ? names[1] : names[0];
    const auto* subs = list->getSubcategories(chosen);
    ASSERT_NE(subs, nullptr);
    // The braces wrap the names in a second array, which is the nested form and asks for all
    // subcategories at once.
    const auto words = list->getVocabulary(chosen, nlohmann::json::array({*subs}));
    const auto& alphabet = ScriptAlphabet::of(ScriptAlphabet::scriptOf(words));
    const auto placeable = std::count_if(words.begin(), words.end(),
                                         [&](const std::string& w) { return alphabet.isPlaceable(rt::decodeUtf8(w)); });
    // Counts repeats as well, since a word standing in two subcategories is not merged.
    EXPECT_GE(placeable, 15) << chosen;
  }
  EXPECT_EQ(VocabularyFactory::create("xx"), nullptr);
}

}  // namespace
