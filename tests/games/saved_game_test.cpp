/*
 * Checks how a saved puzzle is read from JSON into a SavedGame and written back. A builder
 * supplies one small sound save, and the tests hand it to fromJson for a 3 x 3 grid as it is,
 * shortened, or damaged. The whole and the shortened save must give a value; a damaged one must
 * give an empty result, since a half-read puzzle could not be played on.
 */
#include <gtest/gtest.h>

#include <functional>

#include "games/lexmoor/SavedGame.h"

namespace lexmoor {
namespace {
using nlohmann::json;

// A 3 x 3 puzzle holding "AB" from (0, 0) going east and "CD" from (2, 0) going south.
json sound() {
  // The outer index is the column and the inner one the row. "AB" from (0, 0) going "EE" reads
  // table[0][0] and table[1][0]; "CD" from (2, 0) going "SS" reads table[2][0] and table[2][1].
  json table = json::array({json::array({"A", "X", "Y"}), json::array({"B", "Y", "X"}), json::array({"C", "D", "Z"})});
  // Entries 1, 2 and 3 run in parallel: word k stands at place k in the grid. Within the status at
  // index 4, the leading 1 counts the found words and has to agree with the one line, from (0, 0)
  // to (1, 0), and with the one struck word "AB" at index 6.
  return json::array({table, json::array({"AB", "CD"}), json::array({json::array({0, 0, "EE"}), json::array({2, 0, "SS"})}),
                      json::array({"AB", "CD"}),
                      json::array({1, 4, 0, json::array({json::array({0, 0, 1, 0})}), "1", "de"}), 12.5,
                      json::array({"AB"}), "", false, 1});
}

TEST(SavedGameTest, ASoundSaveReadsBackWhole) {
  auto p = SavedGame::fromJson(sound(), 3, 3);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->tableWordsPlaced, (std::vector<std::string>{"AB", "CD"}));
  EXPECT_EQ(p->wordsPlaceInfo[1], (WordPlace{2, 0, "SS"}));
  EXPECT_EQ(p->time, 12.5);
  EXPECT_EQ(p->solved, std::vector<std::string>{"AB"});
  // The way back is compared with the input, so a change in the writer's entry order fails here
  // even when the reader follows it.
  EXPECT_EQ(SavedGame::toJson(*p), sound());
}

TEST(SavedGameTest, OlderSavesWithoutFlagAndDirectionStillRead) {
  json s = sound();
  // The last entry goes first: erasing 8 before 9 would move the direction down to 8 and leave no
  // index 9 to erase.
  s.erase(9);
  s.erase(8);
  auto p = SavedGame::fromJson(s, 3, 3);
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->r2LeftConsider);
  // The sound save holds 1 here, so a false value can only be the default for the absent entry.
  EXPECT_FALSE(p->direction);
}

// Several values are chosen to slip past a careless conversion. 4294967296 is 2 to the power of
// 32, so cut to 32 bits it becomes 0, exactly the row where "AB" really starts; the range has to
// be checked before narrowing.
TEST(SavedGameTest, EveryDamageIsRefused) {
  const struct {
    const char* what;
    std::function<void(json&)> damage;
  } cases[] = {
      {"not an array", [](json& s) { s = json::object(); }},
      {"too short", [](json& s) { s.erase(7); }},
      {"too long", [](json& s) { s.push_back(1); }},
      {"table of another grid", [](json& s) { s[0].erase(2); }},
      {"column too short", [](json& s) { s[0][1].erase(0); }},
      {"a cell of two letters", [](json& s) { s[0][0][2] = "QQ"; }},
      {"a cell that is a number", [](json& s) { s[0][0][2] = 7; }},
      {"word lists of different length", [](json& s) { s[1].push_back("EF"); }},
      {"a word not where it is placed", [](json& s) { s[0][1][0] = "Q"; }},
      {"a place outside the grid", [](json& s) { s[2][1] = json::array({2, 2, "SS"}); }},
      {"an unknown direction", [](json& s) { s[2][0][2] = "XX"; }},
      {"a place as text", [](json& s) { s[2][0][0] = "0"; }},
      {"status too short", [](json& s) { s[4].erase(5); }},
      {"more found than hidden", [](json& s) { s[4][0] = 3; }},
      {"a line outside the grid", [](json& s) { s[4][3][0][2] = 9; }},
      {"an unknown difficulty", [](json& s) { s[4][4] = "7"; }},
      {"time as text", [](json& s) { s[5] = "12.5"; }},
      {"negative time", [](json& s) { s[5] = -1; }},
      {"a found word that is not hidden", [](json& s) { s[6].push_back("ZZ"); }},
      {"an unknown script", [](json& s) { s[7] = "klingon"; }},
      {"the flag as text", [](json& s) { s[8] = "true"; }},
      {"a place beyond any int", [](json& s) { s[2][0][0] = 3e9; }},
      {"a place that wraps into the grid", [](json& s) { s[2][0][1] = 4294967296LL; }},
      {"a huge line end", [](json& s) { s[4][3][0][2] = 1e308; }},
      {"a huge hint count", [](json& s) { s[4][2] = 1e308; }},
      {"a huge direction", [](json& s) { s[9] = 1e300; }},
      {"a time beyond any puzzle", [](json& s) { s[5] = 1e300; }},
      {"more found than struck", [](json& s) { s[4][0] = 2; }},
      {"a struck word not counted", [](json& s) { s[6].push_back("CD"); }},
      {"a found word without its line", [](json& s) { s[4][3] = json::array(); }},
      {"a word struck twice",
       [](json& s) {
         // The struck list, the count and the lines all grow to 2 together, so the totals agree
         // and only the repeated word gives the damage away.
         s[6].push_back("AB");
         s[4][0] = 2;
         s[4][3].push_back(s[4][3][0]);
       }},
      {"thousands of lines",
       [](json& s) {
         for (int i = 0; i < 20000; ++i) s[4][3].push_back(s[4][3][0]);
       }},
      {"more words than a puzzle hides",
       [](json& s) {
         // The three parallel lists grow by the same 15 entries, to 17 each, and each copy of "CD"
         // still reads correctly from its place. Neither unequal lengths nor a wrong letter can be
         // the reason for the refusal.
         for (int i = 0; i < 15; ++i)
           for (int k : {1, 2, 3}) s[k].push_back(s[k][1]);
       }},
      {"a hint count that would overflow", [](json& s) { s[4][2] = 2147483647; }},
      {"a huge move count", [](json& s) { s[4][1] = 1e300; }},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case keeps one damage from hiding behind the one before it.
    json s = sound();
    c.damage(s);
    // EXPECT lets the loop go on after a failure, so one run names each damage that got through.
    EXPECT_FALSE(SavedGame::fromJson(s, 3, 3)) << c.what;
  }
}

}  // namespace
}  // namespace lexmoor
