/*
 * Measures how long it takes to flush one shared object to a store in a temporary folder. The
 * folder is named after the process and set before the object is fetched, and the object is
 * rewritten before each flush.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "runtime/store/SharedObject.h"
#include <unistd.h>

// One flush of a stored object holding about 4 KB, as a saved game does.
static void BM_StoreFlush4K(benchmark::State& state) {
  auto folder = std::filesystem::temp_directory_path() / ("lexmoor-bench-store-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  rt::SharedObject::setStoreFolder(folder.string());
  auto so = rt::SharedObject::getLocal("savedGame");
  nlohmann::json table = nlohmann::json::array();
  for (int x = 0; x < 10; ++x) {
    nlohmann::json column = nlohmann::json::array();
    for (int y = 0; y < 10; ++y) column.push_back("Q");
    table.push_back(column);
  }
  nlohmann::json words = nlohmann::json::array();
  // The 40 words take 591 bytes as JSON; seven copies and the 421-byte table make a little over
  // 4,500.
  for (int i = 0; i < 40; ++i) words.push_back("WORDNUMBER" + std::to_string(i));
  int n = 0;
  for (auto _ : state) {
    // The growing n makes the content differ from that of the flush before.
    so->data["state"] = nlohmann::json::array({table, words, words, words, words, words, words, words, ++n});
    benchmark::DoNotOptimize(so->flush());
  }
  state.counters["bytes"] = static_cast<double>(so->data.dump().size());
  // The store is closed before its folder is deleted.
  rt::SharedObject::closeStore();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreFlush4K)->Unit(benchmark::kMillisecond);
