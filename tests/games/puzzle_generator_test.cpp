#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "games/FixtureWords.h"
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

const PuzzleGenerator::RandomSource kRandom = [] { return rt::Random::next(); };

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

std::set<std::string> allowedDirections(const std::string& difficulty) {
  if (difficulty == "0") return {"EE", "SS"};
  if (difficulty == "1") return {"EE", "SS", "WW", "NN"};
  return {"EE", "SS", "WW", "NN", "NE", "SE", "SW", "NW"};
}

std::string readFromTable(const GeneratedPuzzle& puzzle, const PlaceInfo& at, std::size_t length) {
  const auto dir = DirectionTable::find(at.direction);
  std::string out;
  for (std::size_t i = 0; i < length && dir; ++i) {
    const int x = at.x + static_cast<int>(i) * dir->incX;
    const int y = at.y + static_cast<int>(i) * dir->incY;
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
  ASSERT_EQ(puzzle.wordsPlaced.size(), puzzle.tableWordsPlaced.size());
  ASSERT_EQ(puzzle.wordsPlaced.size(), puzzle.wordsPlaceInfo.size());
  ASSERT_EQ(puzzle.table.size(), static_cast<std::size_t>(request.puzzleWidth));
  const auto allowed = allowedDirections(request.difficulty);
  const int maxLength = PuzzleGenerator::maximalLength(request.specialLanguage);
  const std::size_t twoLetterFrom = availableWords < 50 ? 8 : 11;
  std::map<std::string, int> perDirection;
  std::set<char32_t> letters;
  for (std::size_t i = 0; i < puzzle.wordsPlaced.size(); ++i) {
    const auto& grid = puzzle.tableWordsPlaced[i];
    const auto gridLength = rt::codePointCount(grid);
    EXPECT_EQ(readFromTable(puzzle, puzzle.wordsPlaceInfo[i], gridLength), grid);
    EXPECT_TRUE(allowed.count(puzzle.wordsPlaceInfo[i].direction)) << puzzle.wordsPlaceInfo[i].direction;
    EXPECT_LE(rt::codePointCount(puzzle.wordsPlaced[i]), static_cast<std::size_t>(maxLength)) << puzzle.wordsPlaced[i];
    if (i < twoLetterFrom) {
      EXPECT_GT(gridLength, 2u) << grid << " placed as word " << i + 1;
    }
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
      const auto decoded = rt::decodeUtf8(cell);
      ASSERT_EQ(decoded.size(), 1u);
      EXPECT_TRUE(letters.count(decoded[0]));
    }
  }
  // One pass draws one quota: at most ceil(15 / directions) words per direction.
  if (puzzle.passes == 1) {
    const int cap = (PuzzleGenerator::kPlaceWords + static_cast<int>(allowed.size()) - 1) /
                    static_cast<int>(allowed.size());
    for (const auto& [code, count] : perDirection) EXPECT_LE(count, cap) << code;
  }
}

struct PatternCount {
  int width;
  int height;
  std::string difficulty;
  std::size_t expected;
};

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
      const auto& dir = DirectionTable::all()[static_cast<std::size_t>(p.direction)];
      ASSERT_TRUE(allowed.count(std::string(dir.code)));
      const int ex = p.x + (p.pattLen - 1) * dir.incX;
      const int ey = p.y + (p.pattLen - 1) * dir.incY;
      ASSERT_TRUE(ex >= 0 && ex < c.width && ey >= 0 && ey < c.height) << dir.code << " at " << p.x << "," << p.y;
      ASSERT_TRUE(p.randPos >= 0 && p.randPos < 1013);
    }
  }
}

TEST(PuzzleGeneratorPatterns, DirectionQuotaSharesFifteenEvenly) {
  const std::map<std::string, std::vector<int>> shares{
      {"0", {7, 8}}, {"1", {3, 4, 4, 4}}, {"2", {1, 2, 2, 2, 2, 2, 2, 2}}};
  rt::Random::seed(7);
  for (const auto& [difficulty, expected] : shares) {
    std::set<std::string> larger;
    for (int round = 0; round < 50; ++round) {
      std::map<std::string, int> counts;
      for (const auto& code : PuzzleGenerator::createRandomDirectionsList(difficulty, 15, kRandom)) ++counts[code];
      std::vector<int> got;
      for (const auto& [code, n] : counts) got.push_back(n);
      std::sort(got.begin(), got.end());
      EXPECT_EQ(got, expected) << "difficulty " << difficulty;
      if (difficulty == "0") larger.insert(counts["EE"] == 8 ? "EE" : "SS");
    }
    if (difficulty == "0") {
      EXPECT_EQ(larger.size(), 2u) << "which direction gets more is random";
    }
  }
}

class PuzzleGeneratorTest : public RuntimeFixture {
 protected:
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
        WordMemories fresh;
        const auto puzzle = PuzzleGenerator::generate(request, fresh, kRandom);
        SCOPED_TRACE(::testing::Message() << "difficulty " << difficulty << ", 10x" << height << ", seed " << seed);
        expectSoundPuzzle(request, puzzle, words.size());
        full += puzzle.wordsPlaced.size() == 15;
      }
      EXPECT_GT(full, 140) << "difficulty " << difficulty << ", 10x" << height;
    }
  }
}

TEST_F(PuzzleGeneratorTest, FewWordsKeepTwoLetterWordsOutOfTheFirstEight) {
  const auto words = test::shortEnglishWords();
  ASSERT_LT(words.size(), 50u);
  const auto request = requestFor(words, 10, 10, "2");
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    rt::Random::seed(seed);
    WordMemories fresh;
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    expectSoundPuzzle(request, PuzzleGenerator::generate(request, fresh, kRandom), words.size());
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
    EXPECT_EQ(longest, c.limit) << "words up to the limit are placed in script '" << c.script << "'";
  }
}

TEST_F(PuzzleGeneratorTest, TooLongSourceGivesAnEmptyGrid) {
  const auto puzzle =
      PuzzleGenerator::generate(requestFor({"CHAMPIONSHIP", "CONSTELLATION", "GROßVÄTERCHEN"}, 10, 9, "2"), memories,
                                kRandom);
  EXPECT_TRUE(puzzle.wordsPlaced.empty());
  EXPECT_TRUE(puzzle.wordsPlaceInfo.empty());
  for (const auto& column : puzzle.table) {
    for (const auto& cell : column) EXPECT_EQ(cell, "");
  }
  EXPECT_EQ(puzzle.passes, 4);
}

TEST_F(PuzzleGeneratorTest, FillerDrawsOnlyFromTheHiddenWords) {
  // Three words, eight distinct letters between them.
  const auto puzzle = PuzzleGenerator::generate(requestFor({"CAROUSEL", "CLEAR", "SOLAR"}, 10, 10, "0"), memories,
                                                kRandom);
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
    const WordMemories::UsedSet usedBefore =
        memories.usedSet(request.vocabulary) ? *memories.usedSet(request.vocabulary) : WordMemories::UsedSet{};
    const auto puzzle = PuzzleGenerator::generate(request, memories, kRandom);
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

TEST_F(PuzzleGeneratorTest, NeverPlacedWordsComeBeforeCountedOnes) {
  const auto words = test::englishWords();
  const std::set<std::string> fresh{"HONEY", "PLANET", "DOLPHIN", "MOUNTAIN", "BUTTERFLY", "BASKETBALL", "CAT",
                                    "STAR"};
  nlohmann::json counts = nlohmann::json::array();
  for (const auto& w : WordPreparation::prepare(words, true, [](char32_t c) { return c; }).gridForms) {
    if (!fresh.count(w)) counts.push_back(nlohmann::json::array({w + "-", 3}));
  }
  auto object = rt::SharedObject::getLocal(WordMemories::kFrequencyObject);
  object->data["state"] = counts;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    rt::Random::seed(seed);
    memories.load();
    const auto puzzle = PuzzleGenerator::generate(requestFor(words, 10, 10, "2"), memories, kRandom);
    ASSERT_FALSE(puzzle.tableWordsPlaced.empty());
    // On an empty grid every word of the chosen length matches, so a fresh one must win.
    EXPECT_TRUE(fresh.count(puzzle.tableWordsPlaced[0])) << puzzle.tableWordsPlaced[0] << ", seed " << seed;
  }
}

}  // namespace
