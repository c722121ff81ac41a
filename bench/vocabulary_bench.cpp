/*
 * Measures building a vocabulary and collecting the words of its largest category. Both benchmarks
 * first let largestCode pick the list with the longest embedded text, and show that choice in
 * their label. The first then times the factory alone, while the second builds the list once and
 * times only the word lookup.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "games/lexmoor/vocabularies/VocabularyFactory.h"
#include "runtime/assets/EmbeddedAssets.h"

namespace {

// The list with the most text is the slowest to build.
std::string_view largestCode() {
  std::string_view best;
  // Starting from 0 means a missing or empty asset is never chosen; of two equal sizes the earlier
  // entry stays.
  std::size_t size = 0;
  for (const auto& e : lexmoor::VocabularyFactory::entries()) {
    auto text = rt::findAsset("vocabularies/" + std::string(e.code) + ".txt");
    if (text && text->size() > size) best = e.code, size = text->size();
  }
  return best;
}

void BM_BuildLargestList(benchmark::State& state) {
  const auto code = largestCode();
  state.SetLabel(std::string(code));
  for (auto _ : state) benchmark::DoNotOptimize(lexmoor::VocabularyFactory::create(code));
}
BENCHMARK(BM_BuildLargestList)->Unit(benchmark::kMillisecond);

void BM_AggregateWordsOfLargestList(benchmark::State& state) {
  const auto code = largestCode();
  auto list = lexmoor::VocabularyFactory::create(code);
  // The aggregate is the top category with the most words.
  const lexmoor::Vocabulary::TopCategory* biggest = nullptr;
  // Only the first subcategory of each category is compared. biggest points into the list, so the
  // list has to outlive it.
  for (const auto& top : list->categorizedList())
    if (!biggest || top.subcategories.at(0).words.size() > biggest->subcategories.at(0).words.size()) biggest = &top;
  const nlohmann::json subs = nlohmann::json::array({biggest->subcategories.at(0).name});
  state.SetLabel(std::string(code) + " " + biggest->name);
  for (auto _ : state) benchmark::DoNotOptimize(list->getVocabulary(biggest->name, subs));
}
BENCHMARK(BM_AggregateWordsOfLargestList)->Unit(benchmark::kMillisecond);

}  // namespace
