/*
 * Tests the two memories WordMemories keeps: the words used in each category and how often each
 * word has been placed. A run goes from beginRun through recordPlacement to endRun, and save and
 * load carry both memories through shared objects. The tests prepare stored state directly, or
 * read it back after closing the store, so they check the stored format as well as the object's
 * behaviour.
 */
#include <gtest/gtest.h>

#include "games/lexmoor/WordMemories.h"
#include "runtime/store/SharedObject.h"
#include "support/TestSupport.h"

namespace {
using lexmoor::WordMemories;
using lexmoor::test::RuntimeFixture;
using nlohmann::json;

class WordMemoriesTest : public RuntimeFixture {
 protected:
  static void store(const char* name, const json& state) {
    auto object = rt::SharedObject::getLocal(name);
    object->setState(state);
  }
  static json stored(const char* name) {
    rt::SharedObject::closeStore();  // read back from the database, not the cache
    auto object = rt::SharedObject::getLocal(name);
    return object->state();
  }
  static std::string form(int i) { return "WORD" + std::to_string(i); }
  // Builds the stored form of a category's words, a list of [key, true] pairs. Starting from
  // json::array() makes a count of 0 an empty array instead of null.
  static json usedList(int from, int count) {
    json list = json::array();
    for (int i = from; i < from + count; ++i) list.push_back({WordMemories::usedKey(form(i)), true});
    return list;
  }
  // Plays one whole puzzle in a category, with the words numbered from `from` upwards.
  void placeAll(const std::string& category, int from, int count) {
    memories.beginRun(category);
    for (int i = from; i < from + count; ++i) memories.recordPlacement(form(i));
    memories.endRun();
  }

  WordMemories memories;
};

// Used words are stored as one flat array in which a category name is followed by its list. Counts
// are stored as [key, count] pairs, here in the order of first placement.
TEST_F(WordMemoriesTest, FirstPuzzleIsRememberedAndSurvivesARestart) {
  memories.load();
  placeAll("Animals", 0, 15);
  memories.save();

  const auto used = stored(WordMemories::kUsedObject);
  EXPECT_EQ(used, json::array({"Animals", usedList(0, 15)}));
  const auto counts = stored(WordMemories::kFrequencyObject);
  ASSERT_EQ(counts.size(), 15u);
  EXPECT_EQ(counts[0], json::array({"WORD0-", 1}));

  // A second object has nothing in memory, so whatever it shows after load came from the store.
  WordMemories reloaded;
  reloaded.load();
  EXPECT_EQ(reloaded.persistArray(), used);
  EXPECT_EQ(reloaded.frequencyArr(), memories.frequencyArr());
  ASSERT_NE(reloaded.usedSet("Animals"), nullptr);
  EXPECT_EQ(reloaded.usedSet("Animals")->size(), 15u);
}

// Used words are kept apart by category, but the count belongs to the word alone: one placement in
// each of two categories makes 2.
TEST_F(WordMemoriesTest, OneFormInTwoCategoriesHasAnEntryInEachAndOneCount) {
  placeAll("Animals", 1, 1);
  placeAll("Food", 1, 1);
  EXPECT_EQ(memories.persistArray(), json::array({"Animals", usedList(1, 1), "Food", usedList(1, 1)}));
  EXPECT_EQ(memories.frequency(form(1)), 2);
  EXPECT_EQ(memories.frequencyArr().size(), 1u);
}

TEST_F(WordMemoriesTest, NothingIsStoredBeforeSaving) {
  placeAll("Animals", 0, 3);
  // Null means that the object was never written, which differs from an empty array written by a
  // save.
  EXPECT_TRUE(stored(WordMemories::kUsedObject).is_null());
  EXPECT_TRUE(stored(WordMemories::kFrequencyObject).is_null());
}

// The cases fit two strict bounds: more than 75 used entries, and more over-used forms than three
// quarters of those entries. With 80 entries the second bound is 60, so 61 empties the counts and
// 60 does not; with 76 it is 57. In the case of 75 and 75 only the first bound holds the reset
// back.
TEST_F(WordMemoriesTest, ResetCheckEmptiesCountsOnlyPastBothBounds) {
  struct Case {
    int usedEntries;
    int overUsed;  // prepared forms placed more than ten times
    bool emptied;
  };
  const Case cases[] = {{80, 61, true}, {80, 60, false}, {75, 75, false}, {76, 58, true}, {76, 57, false}};
  for (const auto& c : cases) {
    store(WordMemories::kUsedObject, json::array({"Animals", usedList(0, c.usedEntries)}));
    json counts = json::array();
    std::vector<std::string> prepared;
    for (int i = 0; i < 100; ++i) {
      // Exactly ten is not over-used.
      counts.push_back({WordMemories::frequencyKey(form(i)), i < c.overUsed ? 11 : 10});
      prepared.push_back(form(i));
    }
    store(WordMemories::kFrequencyObject, counts);
    WordMemories m;
    m.load();
    // The check takes the used entries of the current category, so a run must be open before it is
    // called.
    m.beginRun("Animals");
    m.checkFrequencyReset(prepared);
    EXPECT_EQ(m.frequencyArr().empty(), c.emptied) << c.usedEntries << " used, " << c.overUsed << " over-used";
    EXPECT_EQ(m.frequency(form(0)).has_value(), !c.emptied);
    EXPECT_EQ(m.persistArray()[1].size(), static_cast<std::size_t>(c.usedEntries)) << "used words stay";
  }
}

// Only one count is stored, yet 61 copies of its form pass the bound of 60 that goes with 80 used
// entries. Merging the copies first would leave 1 and no reset.
TEST_F(WordMemoriesTest, ResetCheckCountsRepeatedPreparedFormsEachTime) {
  store(WordMemories::kUsedObject, json::array({"Animals", usedList(0, 80)}));
  store(WordMemories::kFrequencyObject, json::array({json::array({WordMemories::frequencyKey(form(0)), 12})}));
  memories.load();
  memories.beginRun("Animals");
  memories.checkFrequencyReset(std::vector<std::string>(61, form(0)));
  EXPECT_TRUE(memories.frequencyArr().empty());
}

// The stored list and the set of taken words part ways here. Forgetting drops words 0 to 4 from
// both, but word 20 of the running puzzle stays in the set, so that it is not offered twice. The
// list ends with word 21 alone, the set with 20 and 21.
TEST_F(WordMemoriesTest, ForgettingEmptiesOnlyTheCurrentCategory) {
  store(WordMemories::kUsedObject, json::array({"Animals", usedList(0, 5), "Food", usedList(10, 3)}));
  memories.load();
  memories.beginRun("Animals");
  memories.recordPlacement(form(20));
  memories.forget();
  // Earlier puzzles' words are free again; this puzzle's stay taken but leave the stored list.
  EXPECT_FALSE(memories.isUsedKey(WordMemories::usedKey(form(0))));
  EXPECT_TRUE(memories.isUsedKey(WordMemories::usedKey(form(20))));
  memories.recordPlacement(form(21));
  memories.endRun();
  EXPECT_EQ(memories.persistArray(), json::array({"Animals", usedList(21, 1), "Food", usedList(10, 3)}));
  EXPECT_EQ(memories.usedSet("Animals")->size(), 2u);
  EXPECT_EQ(memories.usedSet("Food")->size(), 3u);
}

// Forgetting must not create an empty entry for a category that had none, so the stored array
// comes back exactly as it was.
TEST_F(WordMemoriesTest, ForgettingACategoryWithoutEntryChangesNothingStored) {
  const auto before = json::array({"Food", usedList(10, 3)});
  store(WordMemories::kUsedObject, before);
  memories.load();
  memories.beginRun("Animals");
  memories.forget();
  memories.endRun();
  memories.save();
  EXPECT_EQ(stored(WordMemories::kUsedObject), before);
}

// When a name is stored twice, the later entry fills the set, so word 5 is taken and word 0 is
// free. New words are still appended to the first entry, which grows from two to three. Both
// effects show before endRun.
TEST_F(WordMemoriesTest, RunWorksOnTheCategorySetAndALaterStoredEntryWins) {
  store(WordMemories::kUsedObject, json::array({"Animals", usedList(0, 2), "Animals", usedList(5, 1)}));
  memories.load();
  memories.beginRun("Animals");
  EXPECT_FALSE(memories.isUsedKey(WordMemories::usedKey(form(0))));
  EXPECT_TRUE(memories.isUsedKey(WordMemories::usedKey(form(5))));
  memories.recordPlacement(form(7));
  // The new word joins the first stored entry of the name.
  EXPECT_EQ(memories.persistArray()[1].size(), 3u);
  EXPECT_TRUE(memories.usedSet("Animals")->count(WordMemories::usedKey(form(7))));
}

// One bad entry discards the whole memory it stands in, without an error, while the other memory
// loads as usual. That is why each bad payload is paired with a good one of the other kind.
TEST_F(WordMemoriesTest, DamagedPayloadsStartThatMemoryEmpty) {
  const json goodUsed = json::array({"Animals", usedList(0, 2)});
  const json goodCounts = json::array({json::array({"WORD0-", 3})});
  const json badUsed[] = {
      "Animals",
      json::object({{"Animals", 1}}),
      json::array({"Animals"}),
      json::array({5, json::array()}),
      json::array({"Animals", "WORD0-WORD0"}),
      json::array({"Animals", json::array({json::array({"WORD0-WORD0"})})}),
      json::array({"Animals", json::array({json::array({"WORD0-WORD0", false})})}),
      json::array({"Animals", json::array({json::array({"WORD0-WORD0", "true"})})}),
  };
  // Each payload breaks one rule for counts: an array of pairs, a text key, a whole number of at
  // least 1 and no key twice.
  const json badCounts[] = {
      "WORD0-",
      json::array({json::array({"WORD0-", 0})}),
      json::array({json::array({"WORD0-", "3"})}),
      json::array({json::array({"WORD0-", 1.5})}),
      json::array({json::array({7, 3})}),
      json::array({json::array({"WORD0-", 3, 4})}),
      json::array({json::array({"WORD0-", 3}), json::array({"WORD0-", 4})}),
  };
  for (const auto& bad : badUsed) {
    store(WordMemories::kUsedObject, bad);
    store(WordMemories::kFrequencyObject, goodCounts);
    WordMemories m;
    m.load();
    EXPECT_EQ(m.persistArray(), json::array()) << bad.dump();
    EXPECT_EQ(m.usedSet("Animals"), nullptr) << bad.dump();
    EXPECT_EQ(m.frequency("WORD0"), 3) << "the other memory is kept";
  }
  for (const auto& bad : badCounts) {
    store(WordMemories::kUsedObject, goodUsed);
    store(WordMemories::kFrequencyObject, bad);
    WordMemories m;
    m.load();
    EXPECT_TRUE(m.frequencyArr().empty()) << bad.dump();
    EXPECT_EQ(m.persistArray(), goodUsed) << "the other memory is kept";
  }
}

// A stored count above the bound is lowered to it on loading and does not count as damage. Two
// placements then leave the words at the bound unchanged, while the third goes from 5 to 7.
TEST_F(WordMemoriesTest, CountsStopAtTheirBoundAndTheMemorySurvives) {
  constexpr int most = WordMemories::kMostPlacements;
  store(WordMemories::kFrequencyObject, json::array({json::array({"WORD0-", 2147483647}),
                                                     json::array({"WORD1-", most}), json::array({"WORD2-", 5})}));
  memories.load();
  EXPECT_EQ(memories.frequency(form(0)), most) << "read as the bound";
  placeAll("Animals", 0, 3);
  placeAll("Food", 0, 3);
  EXPECT_EQ(memories.frequency(form(0)), most);
  EXPECT_EQ(memories.frequency(form(1)), most);
  EXPECT_EQ(memories.frequency(form(2)), 7);
  memories.save();
  WordMemories reloaded;
  reloaded.load();
  EXPECT_EQ(reloaded.frequencyArr(), memories.frequencyArr()) << "nothing wrapped, nothing read as damage";
}

}  // namespace
