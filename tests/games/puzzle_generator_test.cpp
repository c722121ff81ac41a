/*
 * Generates word search puzzles from random draws and checks rules that hold for any outcome
 * instead of comparing with one fixed grid. A word list becomes a request, the shared random
 * source is seeded, and the finished table is read back cell by cell against the reported
 * placements. One helper gathers the common rules, and the seed loops call it, while other tests
 * look at segments, direction quotas, length limits, filler and word memories. Those memories
 * influence which words are drawn, so a test either makes new ones for each seed or carries them
 * over on purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "games/FixtureWords.h"
#include "games/lexmoor/vocabularies/VocabularyFactory.h"
#include "games/lexmoor/DirectionTable.h"
#include "games/lexmoor/PuzzleGenerator.h"
#include "runtime/text/Utf8.h"
#include "games/lexmoor/WordPreparation.h"
#include "runtime/store/SharedObject.h"
#include "runtime/time/Random.h"
#include "support/TestSupport.h"

namespace {
using namespace lexmoor;
using lexmoor::test::RuntimeFixture;

// Draws from the shared runtime generator, so a call to rt::Random::seed just before generating
// makes the puzzle repeatable. Any other draw between the two would shift the sequence.
const PuzzleGenerator::RandomSource kRandom = [] { return rt::Random::next(); };

// Prepares the words with a mapping that leaves each character as it is. The special language is
// the one preparation detects unless a script is passed, which lets a test impose a script on
// Latin words. The vocabulary name is fixed, so requests built here share one category in the word
// memories.
PuzzleRequest requestFor(const std::vector<std::string>& words, int width, int height, const std::string& difficulty,
                         const std::string& script = "") {
  auto prepared = WordPreparation::prepare(words, true, [](char32_t c) { return c; });
  PuzzleRequest r;
  r.puzzleWidth = width;
  r.puzzleHeight = height;
  r.displayForms = prepared.displayForms;
  r.gridForms = prepared.gridForms;
  r.specialLanguage = script.empty() ? prepared.specialLanguage : script;
  r.difficulty = difficulty;
  r.vocabulary = "Animals";
  return r;
}

// Any difficulty other than "0" or "1" gets all eight directions. The number of codes matters as
// well as their names, because the quota check divides by it.
std::set<std::string> allowedDirections(const std::string& difficulty) {
  if (difficulty == "0") return {"EE", "SS"};
  if (difficulty == "1") return {"EE", "SS", "WW", "NN"};
  return {"EE", "SS", "WW", "NN", "NE", "SE", "SW", "NW"};
}

// Follows the direction's step from the start cell and joins what it finds; the table is indexed
// by column first, then row. An unknown direction gives an empty string. Leaving the grid adds a
// marker that no word contains: three letters from x = 8 with step (1, 0) in a grid ten wide give
// the cells at 8 and 9, then the marker.
std::string readFromTable(const GeneratedPuzzle& puzzle, const PlaceInfo& at, std::size_t length) {
  const auto dir = DirectionTable::find(at.direction);
  std::string out;
  for (std::size_t i = 0; i < length && dir; ++i) {
    const int x = at.x + static_cast<int>(i) * dir->incX;
    const int y = at.y + static_cast<int>(i) * dir->incY;
    // Both ends of x are tested before table[x] is used for the height, so a bad column is never
    // indexed.
    if (x < 0 || y < 0 || x >= static_cast<int>(puzzle.table.size()) ||
        y >= static_cast<int>(puzzle.table[x].size())) {
      return out + "<outside>";
    }
    out += puzzle.table[x][y];
  }
  return out;
}

// The invariants every generated puzzle keeps, whatever the seed.
void expectSoundPuzzle(const PuzzleRequest& request, const GeneratedPuzzle& puzzle, std::size_t availableWords) {
  // A failed ASSERT leaves only this helper, and the calling test carries on. The sizes are
  // compared first because the loop below uses one index for all three lists.
  ASSERT_EQ(puzzle.wordsPlaced.size(), puzzle.tableWordsPlaced.size());
  ASSERT_EQ(puzzle.wordsPlaced.size(), puzzle.wordsPlaceInfo.size());
  ASSERT_EQ(puzzle.table.size(), static_cast<std::size_t>(request.puzzleWidth));
  const auto allowed = allowedDirections(request.difficulty);
  const int maxLength = PuzzleGenerator::maximalLength(request.specialLanguage);
  // The threshold depends on how many words were on offer, not on how many were placed. With 40
  // words the first eight must be longer than two letters, with 50 or more the first eleven.
  const std::size_t twoLetterFrom = availableWords < 50 ? 8 : 11;
  std::map<std::string, int> perDirection;
  std::set<char32_t> letters;
  for (std::size_t i = 0; i < puzzle.wordsPlaced.size(); ++i) {
    const auto& grid = puzzle.tableWordsPlaced[i];
    // Length is counted in code points because each cell holds one letter, which may take several
    // bytes in UTF-8.
    const auto gridLength = rt::codePointCount(grid);
    // Reading the word back from the finished table also shows that no later crossing word or
    // filler letter overwrote it.
    EXPECT_EQ(readFromTable(puzzle, puzzle.wordsPlaceInfo[i], gridLength), grid);
    EXPECT_TRUE(allowed.count(puzzle.wordsPlaceInfo[i].direction)) << puzzle.wordsPlaceInfo[i].direction;
    // The script's limit applies to the display form, whose length can differ from that of the
    // form in the grid.
    EXPECT_LE(rt::codePointCount(puzzle.wordsPlaced[i]), static_cast<std::size_t>(maxLength)) << puzzle.wordsPlaced[i];
    if (i < twoLetterFrom) {
      EXPECT_GT(gridLength, 2u) << grid << " placed as word " << i + 1;
    }
    // No placed word may lie inside another, as CAT does in SCAT. Every ordered pair is tried, so
    // it does not matter which one was placed first, and a word placed twice fails too.
    for (std::size_t j = 0; j < puzzle.tableWordsPlaced.size(); ++j) {
      if (i != j) {
        EXPECT_EQ(puzzle.tableWordsPlaced[j].find(grid), std::string::npos) << grid;
      }
    }
    ++perDirection[puzzle.wordsPlaceInfo[i].direction];
    for (char32_t c : rt::decodeUtf8(grid)) letters.insert(c);
  }
  for (const auto& column : puzzle.table) {
    ASSERT_EQ(column.size(), static_cast<std::size_t>(request.puzzleHeight));
    for (const auto& cell : column) {
      // Filler may only repeat letters of the placed words. An empty cell decodes to no code
      // points and fails, so this helper suits only puzzles with at least one word.
      const auto decoded = rt::decodeUtf8(cell);
      ASSERT_EQ(decoded.size(), 1u);
      EXPECT_TRUE(letters.count(decoded[0]));
    }
  }
  // One pass draws one quota: at most ceil(15 / directions) words per direction.
  if (puzzle.passes == 1) {
    // Integer division rounded up: two directions give 16 / 2 = 8, four give 18 / 4 = 4 and eight
    // give 22 / 8 = 2. Further passes may draw a new quota, which is why the cap is tested for
    // single-pass puzzles only.
    const int cap = (PuzzleGenerator::kPlaceWords + static_cast<int>(allowed.size()) - 1) /
                    static_cast<int>(allowed.size());
    for (const auto& [code, count] : perDirection) EXPECT_LE(count, cap) << code;
  }
}

// One grid size and difficulty with the number of segments that fit into it.
struct PatternCount {
  int width;
  int height;
  std::string difficulty;
  std::size_t expected;
};

// The counts cover every segment of two or more cells. On 10x9 a row holds 9 + 8 + ... + 1 = 45 of
// them and a column 36, so one horizontal and one vertical direction give 9 * 45 + 10 * 36 = 765.
// Opposite directions double that to 1530. Each diagonal direction adds 9 * 8 + 8 * 7 + ... + 2 *
// 1 = 240, and four of them bring the total to 2490. No seed is needed, since the counts do not
// depend on the draws.
TEST(PuzzleGeneratorPatterns, CountsPerGridAndDifficulty) {
  const PatternCount cases[] = {
      {10, 9, "0", 765}, {10, 9, "1", 1530}, {10, 9, "2", 2490},
      {10, 10, "0", 900}, {10, 10, "1", 1800}, {10, 10, "2", 2940},
  };
  for (const auto& c : cases) {
    const auto patterns = PuzzleGenerator::createPatterns(c.width, c.height, c.difficulty, kRandom);
    EXPECT_EQ(patterns.size(), c.expected) << c.width << "x" << c.height << " difficulty " << c.difficulty;
    const auto allowed = allowedDirections(c.difficulty);
    for (const auto& p : patterns) {
      // A pattern stores its direction as an index into the full table, not as a code.
      const auto& dir = DirectionTable::all()[static_cast<std::size_t>(p.direction)];
      ASSERT_TRUE(allowed.count(std::string(dir.code)));
      // The last cell lies pattLen - 1 steps from the first. Both ends being inside the grid is
      // enough, because the segment is straight.
      const int ex = p.x + (p.pattLen - 1) * dir.incX;
      const int ey = p.y + (p.pattLen - 1) * dir.incY;
      ASSERT_TRUE(ex >= 0 && ex < c.width && ey >= 0 && ey < c.height) << dir.code << " at " << p.x << "," << p.y;
      ASSERT_TRUE(p.randPos >= 0 && p.randPos < 1013);
    }
  }
}

// Fifteen does not divide evenly by two, four or eight, so the shares differ by one: 7 + 8, 3 + 4
// + 4 + 4, or 1 and seven times 2. Sorting the counts removes the direction names, as which
// direction gets the odd share is left to chance.
TEST(PuzzleGeneratorPatterns, DirectionQuotaSharesFifteenEvenly) {
  const std::map<std::string, std::vector<int>> shares{
      {"0", {7, 8}}, {"1", {3, 4, 4, 4}}, {"2", {1, 2, 2, 2, 2, 2, 2, 2}}};
  rt::Random::seed(7);
  for (const auto& [difficulty, expected] : shares) {
    std::set<std::string> larger;
    for (int round = 0; round < 50; ++round) {
      std::map<std::string, int> counts;
      // A direction that is never drawn has no entry in counts, which makes the list of shares too
      // short and fails the comparison.
      for (const auto& code : PuzzleGenerator::createRandomDirectionsList(difficulty, 15, kRandom)) ++counts[code];
      std::vector<int> got;
      for (const auto& [code, n] : counts) got.push_back(n);
      std::sort(got.begin(), got.end());
      EXPECT_EQ(got, expected) << "difficulty " << difficulty;
      // Notes which direction got eight. Both must turn up within the fifty rounds, otherwise the
      // extra word would always go the same way.
      if (difficulty == "0") larger.insert(counts["EE"] == 8 ? "EE" : "SS");
    }
    if (difficulty == "0") {
      EXPECT_EQ(larger.size(), 2u) << "which direction gets more is random";
    }
  }
}

class PuzzleGeneratorTest : public RuntimeFixture {
 protected:
  // Belongs to one test and keeps its state between that test's generate calls. Loops that need
  // independent puzzles declare their own instead.
  WordMemories memories;
};

TEST_F(PuzzleGeneratorTest, PuzzlesOverManySeedsKeepTheirInvariants) {
  const auto words = test::englishWords();
  for (const auto& difficulty : {"0", "1", "2"}) {
    for (const int height : {9, 10}) {
      const auto request = requestFor(words, 10, height, difficulty);
      int full = 0;
      for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        rt::Random::seed(seed);
        // New memories for each seed keep words used by earlier puzzles from influencing this one,
        // so a failing seed can be run alone.
        WordMemories fresh;
        const auto puzzle = PuzzleGenerator::generate(request, fresh, kRandom);
        SCOPED_TRACE(::testing::Message() << "difficulty " << difficulty << ", 10x" << height << ", seed " << seed);
        expectSoundPuzzle(request, puzzle, words.size());
        full += puzzle.wordsPlaced.size() == 15;
      }
      // A full puzzle is usual but not guaranteed: up to nine of the 150 seeds may place fewer
      // than fifteen words.
      EXPECT_GT(full, 140) << "difficulty " << difficulty << ", 10x" << height;
    }
  }
}

TEST_F(PuzzleGeneratorTest, FewWordsKeepTwoLetterWordsOutOfTheFirstEight) {
  const auto words = test::shortEnglishWords();
  // With 50 words or more the helper would apply the bound of eleven, and the lower one would go
  // untested.
  ASSERT_LT(words.size(), 50u);
  const auto request = requestFor(words, 10, 10, "2");
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    rt::Random::seed(seed);
    WordMemories fresh;
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    expectSoundPuzzle(request, PuzzleGenerator::generate(request, fresh, kRandom), words.size());
  }
}

TEST_F(PuzzleGeneratorTest, TwoLetterWordsWaitUntilEnoughWordsArePlaced) {
  const std::vector<std::string> twoLetter{"AD", "AH", "AM", "AN", "AS", "AT", "AW", "AX", "AY", "BE", "BY", "DO",
                                           "EH", "EX", "GO", "HA", "HE", "HI", "HM", "HO", "ID", "IF", "IN", "IS",
                                           "IT", "LA", "LO", "MA", "ME", "MY", "NO", "OF", "OH", "OK", "ON", "OR",
                                           "OW", "OX", "PA", "SO", "TO", "UH", "UM", "UP", "US", "WE", "YE", "YO"};
  const std::vector<std::string> longer{"BUTTERFLY", "SUBMARINE", "KANGAROO", "ELEPHANT", "PENGUIN",
                                        "TRUMPET",   "DOLPHIN",   "GIRAFFE",  "MOSQUITO", "TRACTOR"};
  struct Case {
    std::size_t longWords;
    std::size_t twoLetterWords;
    std::size_t bound;  // two-letter words only once this many words are placed
  };
  // Long words are placed first; two-letter words follow exactly when enough of them made it.
  const Case cases[] = {{5, 48, 11}, {10, 48, 11}, {10, 30, 8}, {5, 30, 8}};
  // The bound follows from the total: 5 + 48 and 10 + 48 words reach 50 and need eleven placed,
  // while 10 + 30 and 5 + 30 stay below and need eight. Only ten long words against a bound of
  // eight can ever reach it; the other cases show that two-letter words then stay out altogether.
  for (const auto& c : cases) {
    std::vector<std::string> words(longer.begin(), longer.begin() + static_cast<std::ptrdiff_t>(c.longWords));
    words.insert(words.end(), twoLetter.begin(), twoLetter.begin() + static_cast<std::ptrdiff_t>(c.twoLetterWords));
    const auto request = requestFor(words, 10, 10, "2");
    bool reachedBound = false;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      rt::Random::seed(seed);
      WordMemories fresh;
      const auto puzzle = PuzzleGenerator::generate(request, fresh, kRandom);
      SCOPED_TRACE(::testing::Message() << c.longWords << " long words, " << c.twoLetterWords << " short, seed " << seed);
      expectSoundPuzzle(request, puzzle, words.size());
      // Byte length serves here because all of these words are plain ASCII.
      const auto longPlaced = static_cast<std::size_t>(std::count_if(
          puzzle.tableWordsPlaced.begin(), puzzle.tableWordsPlaced.end(), [](const auto& g) { return g.size() > 2; }));
      reachedBound |= longPlaced >= c.bound;
      // Checks both directions at once: short words must appear when the bound is reached and must
      // be missing when it is not. With seven long words placed against a bound of eight, the
      // puzzle has to end with seven words.
      EXPECT_EQ(puzzle.wordsPlaced.size() > longPlaced, longPlaced >= c.bound) << longPlaced << " long words placed";
    }
    // Without this the third case could pass even if no seed ever got as far as placing a
    // two-letter word.
    if (c.longWords >= c.bound) {
      EXPECT_TRUE(reachedBound) << "no seed placed enough long words to test the bound";
    }
  }
}

TEST_F(PuzzleGeneratorTest, LengthLimitFollowsTheScript) {
  struct Case {
    std::string script;
    std::size_t limit;
  };
  // Latin letters stand in for the script's own: the limit reads only the script name. The
  // display form counts, so "ß" written "SS" and dropped punctuation both matter.
  const std::vector<std::string> words{"BUTTERFLY", "SUBMARINE", "MOSQUITO", "KANGAROO", "ELEPHANT", "PENGUIN",
                                       "TRUMPET",   "DOLPHIN",   "GIRAFFE",  "BANANA",   "CHERRY",   "ORANGE",
                                       "RABBIT",    "TURTLE",    "APPLE",    "LEMON",    "TIGER",    "ZEBRA",
                                       "WHALE",     "SHARK",     "STRAßE",   "LION",     "MOON",     "STAR",
                                       "BASKETBALL", "GROßMUTTER", "ROCK'N'ROLL"};
  const Case cases[] = {{"", 10}, {"hebrew", 8}, {"arabic", 6}, {"greek", 10}};
  for (const auto& c : cases) {
    std::size_t longest = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      rt::Random::seed(seed);
      WordMemories fresh;
      const auto puzzle = PuzzleGenerator::generate(requestFor(words, 10, 10, "2", c.script), fresh, kRandom);
      for (const auto& display : puzzle.wordsPlaced) {
        EXPECT_LE(rt::codePointCount(display), c.limit) << display << " in script '" << c.script << "'";
        longest = std::max(longest, rt::codePointCount(display));
      }
    }
    // The loop above proves the upper bound; this proves that the limit is not too strict. The
    // list has words of exactly 6, 8 and 10 letters, such as BANANA, KANGAROO and BASKETBALL.
    EXPECT_EQ(longest, c.limit) << "words up to the limit are placed in script '" << c.script << "'";
  }
}

// The grid keeps its requested size, but its cells stay empty strings because there are no placed
// words to take filler letters from. The generator still goes through all four passes before it
// gives up. A 1x1 grid fails for lack of segments, since the shortest one covers two cells.
TEST_F(PuzzleGeneratorTest, NothingToPlaceGivesAnEmptyGrid) {
  struct Case {
    const char* what;
    std::vector<std::string> words;
    int width;
    int height;
  };
  const Case cases[] = {
      {"every word too long", {"CHAMPIONSHIP", "CONSTELLATION", "GROßMUTTER"}, 10, 9},
      {"no words", {}, 10, 10},
      {"a grid without room for a segment", {"AX", "OX", "CAT"}, 1, 1},
  };
  for (const auto& c : cases) {
    const auto puzzle = PuzzleGenerator::generate(requestFor(c.words, c.width, c.height, "2"), memories, kRandom);
    EXPECT_TRUE(puzzle.wordsPlaced.empty()) << c.what;
    EXPECT_TRUE(puzzle.wordsPlaceInfo.empty()) << c.what;
    ASSERT_EQ(puzzle.table.size(), static_cast<std::size_t>(c.width)) << c.what;
    for (const auto& column : puzzle.table) {
      ASSERT_EQ(column.size(), static_cast<std::size_t>(c.height)) << c.what;
      for (const auto& cell : column) EXPECT_EQ(cell, "") << c.what;
    }
    EXPECT_EQ(puzzle.passes, 4) << c.what;
  }
}

TEST_F(PuzzleGeneratorTest, FillerDrawsOnlyFromTheHiddenWords) {
  // Three words, eight distinct letters between them.
  const auto puzzle = PuzzleGenerator::generate(requestFor({"CAROUSEL", "CLEAR", "SOLAR"}, 10, 10, "0"), memories,
                                                kRandom);
  // All three words must be in the grid, or the exact set of letters below could not be expected.
  ASSERT_EQ(puzzle.wordsPlaced.size(), 3u);
  std::set<std::string> shown;
  for (const auto& column : puzzle.table) shown.insert(column.begin(), column.end());
  EXPECT_EQ(shown, (std::set<std::string>{"C", "A", "R", "O", "U", "S", "E", "L"}));
}

TEST_F(PuzzleGeneratorTest, UsedWordsWaitUntilTheCategoryIsForgotten) {
  // Forty words last between two and three puzzles before the category must forget.
  const auto request = requestFor(test::shortEnglishWords(), 10, 10, "2");
  int forgettingRuns = 0;
  for (int round = 0; round < 12; ++round) {
    // Copied before generating, because the puzzle adds its own words to the same memories. A
    // category without any used words yet has no set, hence the empty fallback.
    const WordMemories::UsedSet usedBefore =
        memories.usedSet(request.vocabulary) ? *memories.usedSet(request.vocabulary) : WordMemories::UsedSet{};
    const auto puzzle = PuzzleGenerator::generate(request, memories, kRandom);
    // A fourth pass means the category was forgotten during this call, so words from earlier
    // rounds may return and the comparison would not apply.
    if (puzzle.passes == 4) {
      ++forgettingRuns;
      continue;
    }
    for (const auto& grid : puzzle.tableWordsPlaced) {
      EXPECT_FALSE(usedBefore.count(WordMemories::usedKey(grid))) << grid << " again in round " << round;
    }
  }
  EXPECT_GT(forgettingRuns, 0);
}

// Replays the placements: the letters already in a word's cells must not start with a word
// an earlier puzzle used (read from the segment's start or from any gap).
TEST_F(PuzzleGeneratorTest, SegmentsAlreadySpellingAUsedWordAreSkipped) {
  const std::vector<std::string> words{"CAT", "CATS", "SCAT", "DOG", "DOGS", "TAG", "TAGS", "GOD", "GODS", "COD",
                                       "CODS", "COG", "COGS", "ACT", "ACTS", "TACT", "DOT", "DOTS", "TOGA", "GOAT",
                                       "GOATS", "COAT", "COATS", "TACO", "TACOS", "ASCOT", "COST", "COSTS", "SCOT"};
  const auto request = requestFor(words, 7, 7, "2");
  // The state is a pair of the category name and a list of [key, true] entries. The category must
  // match the request's, or the used words would not count for this puzzle.
  nlohmann::json usedList = nlohmann::json::array();
  WordMemories::UsedSet used;
  for (const auto* w : {"CAT", "DOG", "TAG", "GOD", "COD", "COG", "ACT", "DOT"}) {
    usedList.push_back(nlohmann::json::array({WordMemories::usedKey(w), true}));
    used.insert(WordMemories::usedKey(w));
  }
  rt::SharedObject::getLocal(WordMemories::kUsedObject)->data["state"] = {request.vocabulary, usedList};
  int checked = 0;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    rt::Random::seed(seed);
    WordMemories m;
    // Takes the used words from the shared object, so every seed starts from the same eight.
    m.load();
    const auto puzzle = PuzzleGenerator::generate(request, m, kRandom);
    if (puzzle.passes == 4) continue;  // forgetting frees the used words
    std::map<std::pair<int, int>, std::string> grid;
    for (std::size_t k = 0; k < puzzle.tableWordsPlaced.size(); ++k) {
      const auto& at = puzzle.wordsPlaceInfo[k];
      const auto dir = DirectionTable::find(at.direction);
      const auto letters = rt::decodeUtf8(puzzle.tableWordsPlaced[k]);
      // Holds the letters already present since the segment's start or the last empty cell, and is
      // compared after each one. Existing C, A, T give C, CA and CAT, and the last is a used word.
      // With S in front the run reads SCAT, and the CAT inside it is not looked at.
      std::string run;
      for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::pair<int, int> cell{at.x + static_cast<int>(i) * dir->incX, at.y + static_cast<int>(i) * dir->incY};
        auto it = grid.find(cell);
        if (it == grid.end()) {
          run.clear();
          continue;
        }
        run += it->second;
        EXPECT_FALSE(used.count(WordMemories::usedKey(run))) << puzzle.tableWordsPlaced[k] << " over " << run;
        ++checked;
      }
      // The word is written only after its check, otherwise it would find its own letters in the
      // cells.
      for (std::size_t i = 0; i < letters.size(); ++i) {
        grid[{at.x + static_cast<int>(i) * dir->incX, at.y + static_cast<int>(i) * dir->incY}] =
            rt::encodeUtf8(std::u32string(1, letters[i]));
      }
    }
  }
  // Guards against a test that passes because no word ever crossed another.
  EXPECT_GT(checked, 0);
}

TEST_F(PuzzleGeneratorTest, NeverPlacedWordsComeBeforeCountedOnes) {
  const auto words = test::englishWords();
  // One word for each length from three to ten, so whichever length is drawn first has a candidate
  // that was never placed.
  const std::set<std::string> fresh{"HONEY", "PLANET", "DOLPHIN", "MOUNTAIN", "BUTTERFLY", "BASKETBALL", "CAT",
                                    "STAR"};
  nlohmann::json counts = nlohmann::json::array();
  for (const auto& w : WordPreparation::prepare(words, true, [](char32_t c) { return c; }).gridForms) {
    // Every other word gets a count of 3, stored under its grid form followed by a hyphen.
    if (!fresh.count(w)) counts.push_back(nlohmann::json::array({w + "-", 3}));
  }
  auto object = rt::SharedObject::getLocal(WordMemories::kFrequencyObject);
  object->data["state"] = counts;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    rt::Random::seed(seed);
    // Loaded again for each seed so that the draw starts from the stored counts.
    memories.load();
    const auto puzzle = PuzzleGenerator::generate(requestFor(words, 10, 10, "2"), memories, kRandom);
    ASSERT_FALSE(puzzle.tableWordsPlaced.empty());
    // On an empty grid every word of the chosen length matches, so a fresh one must win.
    EXPECT_TRUE(fresh.count(puzzle.tableWordsPlaced[0])) << puzzle.tableWordsPlaced[0] << ", seed " << seed;
  }
}

TEST_F(PuzzleGeneratorTest, CountsAtTheirLimitAreDrawnAndStayThere) {
  const auto words = test::englishWords();
  nlohmann::json counts = nlohmann::json::array();
  const auto forms = WordPreparation::prepare(words, true, [](char32_t c) { return c; }).gridForms;
  // The set drops repeated grid forms, so each key is stored once.
  for (const auto& w : std::set<std::string>(forms.begin(), forms.end()))
    counts.push_back(nlohmann::json::array({w + "-", 2147483647}));
  rt::SharedObject::getLocal(WordMemories::kFrequencyObject)->data["state"] = counts;
  memories.load();
  const auto puzzle = PuzzleGenerator::generate(requestFor(words, 10, 10, "2"), memories, kRandom);
  ASSERT_EQ(puzzle.tableWordsPlaced.size(), 15u);
  // The stored count is the largest signed 32-bit value, where adding one would overflow. Placing
  // the word again must leave it at the maximum.
  for (const auto& w : puzzle.tableWordsPlaced) EXPECT_EQ(memories.frequency(w), WordMemories::kMostPlacements) << w;
}

// The same invariants on the real word lists' default categories, in each script.
TEST_F(PuzzleGeneratorTest, RealWordListsKeepTheInvariants) {
  struct ListCase {
    const char* code;
    int topIndex;
  };
  const ListCase lists[] = {{"de", 1}, {"ru", 1}, {"el", 0}, {"he", 0}, {"pl", 0}};
  for (const auto& list : lists) {
    auto voc = VocabularyFactory::create(list.code);
    const auto& top = voc->topCategories()[static_cast<std::size_t>(list.topIndex)];
    const auto words = voc->getVocabulary(top, nlohmann::json::array({*voc->getSubcategories(top)}));
    const auto prepared = WordPreparation::prepare(words, true);
    for (const auto& difficulty : {"0", "2"}) {
      for (const int height : {9, 10}) {
        // Filled by hand because requestFor uses a mapping that changes nothing and a fixed
        // category, whereas here the default preparation and the list's own category are wanted.
        PuzzleRequest request;
        request.puzzleWidth = 10;
        request.puzzleHeight = height;
        request.displayForms = prepared.displayForms;
        request.gridForms = prepared.gridForms;
        request.specialLanguage = prepared.specialLanguage;
        request.difficulty = difficulty;
        request.vocabulary = top;
        int full = 0;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
          rt::Random::seed(seed);
          WordMemories fresh;
          const auto puzzle = PuzzleGenerator::generate(request, fresh, kRandom);
          SCOPED_TRACE(::testing::Message() << list.code << ", difficulty " << difficulty << ", 10x" << height
                                            << ", seed " << seed);
          expectSoundPuzzle(request, puzzle, words.size());
          full += puzzle.wordsPlaced.size() == 15;
        }
        // Stricter than the English test above: every one of the forty seeds has to place all
        // fifteen words.
        EXPECT_EQ(full, 40) << list.code << " difficulty " << difficulty << ", 10x" << height;
      }
    }
  }
}

}  // namespace
