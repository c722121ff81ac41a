#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "games/lexmoor/PuzzleGenerator.h"
#include "games/lexmoor/WordPreparation.h"
#include "games/lexmoor/vocabularies/VocabularyFactory.h"
#include "runtime/time/Random.h"

// The generator on the job it does in the game: fifteen words drawn from a large aggregate,
// fresh memories, difficulty "2". The words are the English list's aggregate (plain A-Z words,
// so the peer benchmark can take exactly the same list).
namespace {
using namespace lexmoor;

bool plainWord(const std::string& w) {
  return w.size() >= 3 && w.size() <= 10 && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

const std::vector<std::string>& benchWords() {
  static const std::vector<std::string> words = [] {
    auto voc = VocabularyFactory::create("en");
    const auto& top = voc->topCategories()[1];
    std::vector<std::string> sample;
    for (auto& w : voc->getVocabulary(top, nlohmann::json::array({*voc->getSubcategories(top)})))
      if (plainWord(w)) sample.push_back(std::move(w));
    // The peer driver runs on exactly this list.
    if (const char* out = std::getenv("LEXMOOR_BENCH_WORDS_OUT")) {
      std::ofstream file(out);
      for (const auto& w : sample) file << w << '\n';
    }
    return sample;
  }();
  return words;
}

// changingSource: every puzzle comes from a source other than the one before (the first puzzle
// after the player picks another category), so nothing the generator keeps per source helps.
void generatePuzzles(benchmark::State& state, int height, bool changingSource) {
  const auto& words = benchWords();
  if (words.empty()) {
    state.SkipWithError("the English word list is empty");
    return;
  }
  const auto prepared = WordPreparation::prepare(words, true, [](char32_t c) { return c; });
  PuzzleRequest request{.puzzleWidth = 10,
                              .puzzleHeight = height,
                              .displayForms = prepared.displayForms,
                              .gridForms = prepared.gridForms,
                              .specialLanguage = "",
                              .difficulty = "2",
                              .vocabulary = "All"};
  auto other = request;
  other.gridForms.pop_back();
  other.displayForms.pop_back();
  const PuzzleGenerator::RandomSource random = [] { return rt::Random::next(); };

  std::vector<double> millis;
  std::size_t full = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    rt::Random::seed(seed++);
    WordMemories memories;
    const auto start = std::chrono::steady_clock::now();
    const auto& source = changingSource && seed % 2 == 0 ? other : request;
    auto puzzle = PuzzleGenerator::generate(source, memories, random);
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

BENCHMARK_CAPTURE(generatePuzzles, grid10x10, 10, false)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generatePuzzles, grid10x9, 9, false)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generatePuzzles, newSource10x10, 10, true)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
