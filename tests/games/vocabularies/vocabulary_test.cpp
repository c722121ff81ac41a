/*
 * Checks how a Vocabulary answers lookups, using a small list built in the test in place of a
 * shipped one. The list fills `categorized` and then calls init with the aggregation order; after
 * that, getVocabulary gathers the words of the chosen subcategories and upper-cases them. Unknown
 * names give an empty answer, while a list that cannot be loaded throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/lexmoor/Vocabulary.h"

namespace {
using lexmoor::Vocabulary;
using nlohmann::json;
using Words = std::vector<std::string>;

// Basic words first, the aggregate second with one word of its own, then topics aggregated in
// an order other than their list order; "TEA" stands in two topics.
class SmallList : public Vocabulary {
 public:
  SmallList() {
    categorized = {
        {"Basic", {{"-", {"WATER"}}}},
        {"All", {{"-", {"OWN"}}}},
        {"Food", {{"-", {"weißbrot", "TEA"}}}},
        {"Drinks", {{"Hot", {"TEA", "καφές"}}, {"Cold", {"JUICE"}}}},
    };
    // Each number is twice the index of a category: 6 stands for Drinks at index 3 and 4 for Food
    // at index 2. Basic is not named, so its word is missing from the answer for All.
    const int sel[] = {6, 4};
    init(sel);
  }
};

class MissingList : public Vocabulary {
 public:
  MissingList() { loadList("xx"); }
};

// One lookup and its answer. The subcategories come either as a flat array of names or as an array
// holding one such array.
struct LookupCase {
  const char* what;
  const char* topCat;
  json subCats;
  Words expected;
};

// One unknown name empties the whole answer, wherever it stands among valid ones. Upper-casing
// here leaves ß as it is and turns a final sigma into U+03A2, not into the ordinary capital sigma.
TEST(VocabularyTest, GetVocabularyAnswersEachFormOfSubcategories) {
  const SmallList list;
  const LookupCase cases[] = {
      {"unknown top category", "Fruit", json::array({"-"}), {}},
      {"unknown subcategory", "Food", json::array({"Bread"}), {}},
      {"unknown beside a valid one", "Drinks", json::array({"Hot", "Warm"}), {}},
      {"unknown before a valid one", "Drinks", json::array({"Warm", "Hot"}), {}},
      {"unknown inside the nested form", "Drinks", json::array({json::array({"Hot", "Warm"})}), {}},
      {"'-' directly", "Food", json::array({"-"}), {"WEIßBROT", "TEA"}},
      {"'-' nested", "Food", json::array({json::array({"-"})}), {"WEIßBROT", "TEA"}},
      {"two nested, in their order", "Drinks", json::array({json::array({"Cold", "Hot"})}),
       {"JUICE", "TEA", "ΚΑΦΈ\u03A2"}},
      {"two flat, in their order", "Drinks", json::array({"Hot", "Cold"}), {"TEA", "ΚΑΦΈ\u03A2", "JUICE"}},
      {"none chosen", "Drinks", json::array(), {}},
      {"aggregate: own words, then sel order, repeats kept", "All", json::array({"-"}),
       {"OWN", "TEA", "ΚΑΦΈ\u03A2", "JUICE", "WEIßBROT", "TEA"}},
      {"not aggregated", "Basic", json::array({json::array({"-"})}), {"WATER"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(list.getVocabulary(c.topCat, c.subCats), c.expected);
  }
  EXPECT_EQ(list.getVocabulary("Drinks", Words{"Cold", "Hot"}), (Words{"JUICE", "TEA", "ΚΑΦΈ\u03A2"}));
  EXPECT_EQ(list.getVocabulary("Drinks", Words{"Cold", "Ice"}), Words{});
}

TEST(VocabularyTest, NamesAndSubcategoriesInListOrder) {
  const SmallList list;
  EXPECT_EQ(list.topCategories(), (Words{"Basic", "All", "Food", "Drinks"}));
  // Equal addresses show that the call hands out one stored list instead of building a new one
  // each time.
  EXPECT_EQ(&list.topCategories(), &list.topCategories());
  ASSERT_NE(list.getSubcategories("Drinks"), nullptr);
  EXPECT_EQ(*list.getSubcategories("Drinks"), (Words{"Hot", "Cold"}));
  // Names are matched with their case, and a miss is a null pointer, not an empty list.
  EXPECT_EQ(list.getSubcategories("drinks"), nullptr);
  EXPECT_EQ(list.getSubcategories(""), nullptr);
  // The stored words keep their own case; only answers are upper-cased.
  EXPECT_EQ(list.categorizedList()[2].subcategories[0].words[0], "weißbrot");
}

TEST(VocabularyTest, ListMissingFromTheBuildIsReported) { EXPECT_THROW(MissingList{}, std::runtime_error); }

}  // namespace
