/*
 * Pins down the exact output of the puzzle generator by hashing it. Each golden case picks a
 * prepared word source, generates puzzles over a series of seeds and feeds the tables, placements,
 * draw counts and word memories into one Fingerprint. CountedRandom supplies repeatable numbers,
 * so equal input must give an equal hash. Two further tests check that state kept inside the
 * generator follows a change of source, and that the pattern tables stay the same.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "games/FixtureWords.h"
#include "games/lexmoor/PuzzleGenerator.h"
#include "games/lexmoor/WordPreparation.h"
#include "games/lexmoor/vocabularies/VocabularyFactory.h"
#include "support/TestSupport.h"

// Fingerprints of many generated puzzles, recorded once from a known-good generator. Any change
// of behaviour (another table, word, place, pass count, or a different number of random draws)
// changes a fingerprint, so speed work on the generator cannot alter what it produces.
// Set LEXMOOR_GOLDEN_RECORD=1 to print the current values instead of comparing them.
namespace {
using namespace lexmoor;
using lexmoor::test::RuntimeFixture;

// The hash depends on order: the same values added in another sequence give another result, so the
// add calls below belong to the recorded format.
class Fingerprint {
 public:
  // Reading the text as unsigned char gives bytes above 0x7F the same value on platforms with
  // signed and unsigned char. The separator 0xFF does not occur in valid UTF-8, so it cannot be
  // mistaken for text.
  void add(std::string_view text) {
    for (unsigned char c : text) mix(c);
    mix(0xFF);  // separator, so "AB"+"C" differs from "A"+"BC"
  }
  // The eight bytes go in lowest first by shifting, so the result does not depend on the byte
  // order of the machine. The fixed width makes a separator unnecessary.
  void add(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) mix(static_cast<unsigned char>(value >> (8 * i)));
  }
  std::uint64_t value() const { return hash_; }

 private:
  void mix(unsigned char c) {
    hash_ ^= c;
    hash_ *= 1099511628211ULL;  // FNV-1a
  }
  std::uint64_t hash_ = 14695981039346656037ULL;
};

// Our own generator, independent of the standard library's distributions, counting its draws.
class CountedRandom {
 public:
  explicit CountedRandom(std::uint64_t seed) : state_(seed) {}
  double next() {
    ++draws_;
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);  // SplitMix64
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The top 53 bits fill the mantissa of a double exactly, so the result lies in [0, 1) and
    // cannot round up to 1.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
  }
  std::uint64_t draws() const { return draws_; }

 private:
  std::uint64_t state_;
  std::uint64_t draws_ = 0;
};

// Sizes go in before the contents, so moving a cell from one column to the next changes the hash
// even when the cells read in sequence stay the same.
void addPuzzle(Fingerprint& f, const GeneratedPuzzle& puzzle) {
  f.add(puzzle.table.size());
  for (const auto& column : puzzle.table) {
    f.add(column.size());
    for (const auto& cell : column) f.add(cell);
  }
  f.add(puzzle.wordsPlaced.size());
  for (std::size_t i = 0; i < puzzle.wordsPlaced.size(); ++i) {
    f.add(puzzle.wordsPlaced[i]);
    f.add(i < puzzle.tableWordsPlaced.size() ? puzzle.tableWordsPlaced[i] : "<none>");
    if (i < puzzle.wordsPlaceInfo.size()) {
      const auto& at = puzzle.wordsPlaceInfo[i];
      f.add(static_cast<std::uint64_t>(at.x));
      f.add(static_cast<std::uint64_t>(at.y));
      f.add(at.direction);
    }
  }
  f.add(static_cast<std::uint64_t>(puzzle.passes));
}

void addMemories(Fingerprint& f, const WordMemories& memories, const std::string& vocabulary) {
  f.add(memories.persistArray().dump());
  for (const auto& [key, count] : memories.frequencyArr()) {
    f.add(key);
    f.add(static_cast<std::uint64_t>(count));
  }
  // usedSet returns a pointer that may be null, in which case nothing is added. Otherwise only the
  // size is hashed, not the entries.
  if (const auto* used = memories.usedSet(vocabulary)) f.add(used->size());
}

struct Source {
  std::string name;
  PreparedWords words;
};

// The fixture words are already in upper case, so the character function passed here returns each
// character unchanged.
PreparedWords fixture(const std::vector<std::string>& words) {
  return WordPreparation::prepare(words, true, [](char32_t c) { return c; });
}

// Missing data gives an empty result instead of a failure here; the golden test then stops on its
// check for empty gridForms and names the source. The size check comes before the index is used,
// so topIndex 1 needs at least two top categories.
PreparedWords realList(const char* code, std::size_t topIndex) {
  auto voc = VocabularyFactory::create(code);
  if (!voc || voc->topCategories().size() <= topIndex) return {};
  const auto& top = voc->topCategories()[topIndex];
  const auto* subs = voc->getSubcategories(top);
  if (!subs) return {};
  // json::array makes *subs the single element of an outer array.
  return WordPreparation::prepare(voc->getVocabulary(top, nlohmann::json::array({*subs})), true);
}

// One row of the golden table. A single expected value covers the puzzles of all seeds in the row,
// so a mismatch does not tell which seed changed.
struct GoldenCase {
  const char* name;
  const char* source;  // key into the sources below
  int width;
  int height;
  const char* difficulty;
  const char* script;     // empty: the one the preparation detected
  bool carryMemories;     // one memory object through all seeds instead of a fresh one per seed
  // This count also enters the start value of every seed, so raising it changes the earlier
  // puzzles of the case too, not just the added ones.
  std::uint64_t seeds;
  std::uint64_t expected;
};

class PuzzleGeneratorGoldenTest : public RuntimeFixture {};

TEST_F(PuzzleGeneratorGoldenTest, OutputMatchesTheRecordedFingerprints) {
  // The sources are prepared once and shared by the cases. The vector is const, so pointers to its
  // elements stay valid.
  const std::vector<Source> sources{
      {"fixture", fixture(test::englishWords())},
      {"short", fixture(test::shortEnglishWords())},
      {"en", realList("en", 1)},
      {"de", realList("de", 1)},
      {"ru", realList("ru", 1)},
      {"el", realList("el", 0)},
  };
  const GoldenCase cases[] = {
      {"fixture d0 10x9", "fixture", 10, 9, "0", "", false, 30, 0x4b16dccffb623625ULL},
      {"fixture d0 10x10", "fixture", 10, 10, "0", "", false, 30, 0x700610e8ef358181ULL},
      {"fixture d1 10x9", "fixture", 10, 9, "1", "", false, 30, 0x300fb801c1721c08ULL},
      {"fixture d1 10x10", "fixture", 10, 10, "1", "", false, 30, 0x158dd41bd7c56ef6ULL},
      {"fixture d2 10x9", "fixture", 10, 9, "2", "", false, 30, 0x30a247fe02d81efcULL},
      {"fixture d2 10x10", "fixture", 10, 10, "2", "", false, 30, 0xef897b0c5f17d957ULL},
      {"fixture d2 7x5", "fixture", 7, 5, "2", "", false, 20, 0x28bd2acce9d7600aULL},
      {"fixture hebrew", "fixture", 10, 10, "2", "hebrew", false, 15, 0xbf42332fdfe4b31aULL},
      {"fixture arabic", "fixture", 10, 9, "1", "arabic", false, 15, 0x6d2bcd94862d3499ULL},
      {"fixture carried", "fixture", 10, 10, "2", "", true, 30, 0x9a14b3d9f3094502ULL},
      {"short d2", "short", 10, 10, "2", "", false, 20, 0x6e64eda99180d988ULL},
      {"short carried", "short", 10, 9, "2", "", true, 30, 0x26da602f39c6637aULL},
      {"en d0 10x9", "en", 10, 9, "0", "", false, 20, 0xd42164dfe6c19464ULL},
      {"en d1 10x10", "en", 10, 10, "1", "", false, 20, 0xcb79f0d5b0b80098ULL},
      {"en d2 10x9", "en", 10, 9, "2", "", false, 40, 0x2f37686e2420ee87ULL},
      {"en d2 10x10", "en", 10, 10, "2", "", false, 40, 0x70b1583e6292770dULL},
      {"en carried", "en", 10, 10, "2", "", true, 40, 0x4085941032acadc6ULL},
      {"de d2 10x10", "de", 10, 10, "2", "", false, 15, 0xd37c9490995ec4c2ULL},
      {"ru d2 10x9", "ru", 10, 9, "2", "", false, 15, 0x54aa5fc644ebe846ULL},
      {"el d2 10x10", "el", 10, 10, "2", "", false, 15, 0x269f91ad12029c6cULL},
  };
  const bool record = std::getenv("LEXMOOR_GOLDEN_RECORD") != nullptr;
  for (const auto& c : cases) {
    const Source* source = nullptr;
    for (const auto& s : sources) {
      if (s.name == c.source) source = &s;
    }
    ASSERT_NE(source, nullptr) << c.name;
    ASSERT_FALSE(source->words.gridForms.empty()) << c.name << ": the word list " << c.source << " is missing";
    PuzzleRequest request;
    request.puzzleWidth = c.width;
    request.puzzleHeight = c.height;
    request.displayForms = source->words.displayForms;
    request.gridForms = source->words.gridForms;
    // A script named in the case overrides the detected one, which lets the same fixture words run
    // under the Hebrew and Arabic rules.
    request.specialLanguage = *c.script ? c.script : source->words.specialLanguage;
    request.difficulty = c.difficulty;
    request.vocabulary = "Golden";

    Fingerprint input;  // tells a changed word list from a changed generator
    // displayForms is read with indexes of gridForms, so the two lists must run parallel.
    for (std::size_t i = 0; i < request.gridForms.size(); ++i) {
      input.add(request.displayForms[i]);
      input.add(request.gridForms[i]);
    }

    Fingerprint f;
    WordMemories carried;
    for (std::uint64_t seed = 1; seed <= c.seeds; ++seed) {
      // With 30 seeds, seed 1 starts the sequence at 7919 + 30 = 7949 and seed 2 at 15868.
      CountedRandom random(seed * 7919 + c.seeds);
      WordMemories fresh;
      // With carried memories the puzzle of one seed influences the next, so the order of the
      // seeds matters; a fresh object keeps the puzzles independent.
      auto& memories = c.carryMemories ? carried : fresh;
      const auto puzzle = PuzzleGenerator::generate(request, memories, [&] { return random.next(); });
      addPuzzle(f, puzzle);
      f.add(random.draws());
      addMemories(f, memories, request.vocabulary);
    }
    if (record) {
      std::printf("      {\"%s\", ..., 0x%016llxULL},  // input 0x%016llx\n", c.name,
                  static_cast<unsigned long long>(f.value()), static_cast<unsigned long long>(input.value()));
      // Recording skips the comparison, so one run prints the values of all cases.
      continue;
    }
    EXPECT_EQ(f.value(), c.expected) << c.name << " (words fingerprint 0x" << std::hex << input.value()
                                     << "; if only the word list changed, re-record)";
  }
}


// What the generator keeps between puzzles must follow a changed source: puzzles of a source
// come out the same whether another source (however close) ran just before or not.
TEST_F(PuzzleGeneratorGoldenTest, KeptWordIndexFollowsTheSource) {
  const std::vector<std::string> base{"CASTLE", "BRIDGE", "TOWER", "VALLEY", "RIVER", "OCEAN", "ISLAND", "FOREST",
                                      "GARDEN", "WINDOW", "LEMON", "MELON", "GRAPE", "PEACH", "HONEY", "MOUNTAIN"};
  const auto requestOf = [](std::vector<std::string> words, std::vector<std::string> displays, const char* script) {
    PuzzleRequest r;
    r.gridForms = std::move(words);
    r.displayForms = std::move(displays);
    r.specialLanguage = script;
    r.vocabulary = "Golden";
    return r;
  };
  // Gives one fingerprint per seed. Memories and random numbers start anew for each puzzle, so the
  // generator itself is the only thing that could carry something from one run to the next.
  const auto puzzlesOf = [](const PuzzleRequest& request) {
    std::vector<std::uint64_t> out;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      CountedRandom random(seed);
      WordMemories fresh;
      Fingerprint f;
      addPuzzle(f, PuzzleGenerator::generate(request, fresh, [&] { return random.next(); }));
      out.push_back(f.value());
    }
    return out;
  };
  auto oneLetter = base;
  // Each variant differs from the base in one respect: a letter of VALLEY in both forms, the
  // display form of CASTLE with the grid form unchanged, or only the script.
  oneLetter[3] = "VALLEZ";
  auto longDisplay = base;
  longDisplay[0] = "CASTLE-OF-THE-KING";
  const auto a = requestOf(base, base, "");
  struct Variant {
    const char* what;
    PuzzleRequest request;
  };
  const Variant variants[] = {
      {"one grid letter differs", requestOf(oneLetter, oneLetter, "")},
      {"one display form over the limit", requestOf(base, longDisplay, "")},
      {"a script with a shorter limit", requestOf(base, base, "arabic")},
  };
  const auto other = requestOf(test::shortEnglishWords(), test::shortEnglishWords(), "");
  // An unrelated source runs first, so the expected values do not come from an index left by a
  // close relative of the source.
  puzzlesOf(other);
  const auto expectedA = puzzlesOf(a);
  for (const auto& v : variants) {
    puzzlesOf(other);
    const auto expectedB = puzzlesOf(v.request);
    // If the variant gave the same puzzles as the base, a stale index would go unnoticed and the
    // two checks below would prove nothing.
    ASSERT_NE(expectedA, expectedB) << v.what << ": the variant must matter for this check";
    // The calls alternate on purpose: the variant has just run, then the base, then the variant
    // again, which tests the switch in both directions.
    EXPECT_EQ(puzzlesOf(a), expectedA) << v.what << ", right after the variant";
    EXPECT_EQ(puzzlesOf(v.request), expectedB) << v.what << ", right after the base source";
  }
}

// The pattern table is public too; its order and randPos draws must stay as they are.
TEST(PuzzleGeneratorGolden, PatternTablesMatchTheRecordedFingerprint) {
  Fingerprint f;
  for (const auto* difficulty : {"0", "1", "2"}) {
    for (const int height : {9, 10}) {
      // The sequence restarts for each table with the height as seed, so a change in one table
      // does not shift the draws of the next.
      CountedRandom random(static_cast<std::uint64_t>(height));
      for (const auto& p : PuzzleGenerator::createPatterns(10, height, difficulty, [&] { return random.next(); })) {
        // A negative value converts to a large unsigned number in a well-defined way, -1 to 2^64 -
        // 1, so it hashes like the others.
        for (const int v : {p.x, p.y, p.direction, p.pattLen, p.freedom, p.randPos}) f.add(static_cast<std::uint64_t>(v));
        // Only the first pattLen entries of the mask count; anything beyond them does not affect
        // the hash.
        for (int i = 0; i < p.pattLen; ++i) f.add(static_cast<std::uint64_t>(p.mask[static_cast<std::size_t>(i)]));
      }
      f.add(random.draws());
    }
  }
  // Here recording only prints: the comparison below still runs, unlike in the golden cases above.
  if (std::getenv("LEXMOOR_GOLDEN_RECORD")) std::printf("patterns 0x%016llxULL\n", static_cast<unsigned long long>(f.value()));
  EXPECT_EQ(f.value(), 0xe87cc2dcfd98302bULL);
}

}  // namespace
