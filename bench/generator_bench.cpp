#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "games/lexmoor/PuzzleGenerator.h"
#include "games/lexmoor/WordPreparation.h"
#include "runtime/time/Random.h"

// The generator on the job it does in the game: fifteen words drawn from a large aggregate,
// fresh memories, difficulty "2". Until the real lists land the words come from the system's
// English spelling dictionary (hunspell-en-us), cut to the size of the game's largest aggregate.
namespace {
using namespace lexmoor;

constexpr std::size_t kAggregateSize = 10000;
constexpr const char* kDefaultDictionary = "/usr/share/hunspell/en_US.dic";

bool plainWord(const std::string& w) {
  return w.size() >= 3 && w.size() <= 10 && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

const std::vector<std::string>& benchWords() {
  static const std::vector<std::string> words = [] {
    const char* path = std::getenv("LEXMOOR_BENCH_DICT");
    std::ifstream in(path ? path : kDefaultDictionary);
    std::vector<std::string> all;
    std::string line;
    std::getline(in, line);  // the entry count
    while (std::getline(in, line)) {
      auto word = line.substr(0, line.find('/'));
      if (!plainWord(word)) continue;  // proper names, abbreviations, apostrophes
      std::transform(word.begin(), word.end(), word.begin(), [](char c) { return static_cast<char>(c - 'a' + 'A'); });
      all.push_back(std::move(word));
    }
    const std::size_t step = std::max<std::size_t>(1, all.size() / kAggregateSize);
    std::vector<std::string> sample;
    for (std::size_t i = 0; i < all.size() && sample.size() < kAggregateSize; i += step) sample.push_back(all[i]);
    // The peer driver runs on exactly this list.
    if (const char* out = std::getenv("LEXMOOR_BENCH_WORDS_OUT")) {
      std::ofstream file(out);
      for (const auto& w : sample) file << w << '\n';
    }
    return sample;
  }();
  return words;
}

void generatePuzzles(benchmark::State& state, int height) {
  const auto& words = benchWords();
  if (words.empty()) {
    state.SkipWithError("no word source: install hunspell-en-us or set LEXMOOR_BENCH_DICT");
    return;
  }
  const auto prepared = WordPreparation::prepare(words, true, [](char32_t c) { return c; });
  const PuzzleRequest request{.puzzleWidth = 10,
                              .puzzleHeight = height,
                              .displayForms = prepared.displayForms,
                              .gridForms = prepared.gridForms,
                              .specialLanguage = "",
                              .difficulty = "2",
                              .vocabulary = "All"};
  const PuzzleGenerator::RandomSource random = [] { return rt::Random::next(); };

  std::vector<double> millis;
  std::size_t full = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    rt::Random::seed(seed++);
    WordMemories memories;
    const auto start = std::chrono::steady_clock::now();
    auto puzzle = PuzzleGenerator::generate(request, memories, random);
    const auto stop = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(puzzle);
    millis.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    full += puzzle.wordsPlaced.size() == PuzzleGenerator::kPlaceWords;
  }
  std::sort(millis.begin(), millis.end());
  const auto at = [&](double q) { return millis[std::min(millis.size() - 1, static_cast<std::size_t>(q * millis.size()))]; };
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["full_share"] = static_cast<double>(full) / static_cast<double>(millis.size());
  state.counters["words"] = static_cast<double>(words.size());
}

BENCHMARK_CAPTURE(generatePuzzles, grid10x10, 10)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generatePuzzles, grid10x9, 9)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
