#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "games/lexmoor/statistics/StasiElement.h"
#include "games/lexmoor/statistics/Statistics.h"
#include "runtime/time/Scheduler.h"

namespace {
using nlohmann::json;

// The statistics screen's content as a player with a few weeks of play sees it: six figures,
// the curve of the recent times and two weekly bar charts, laid out and drawn into the row.
void BM_StatisticsContent(benchmark::State& state) {
  rt::Scheduler::installVirtual();
  lexmoor::Statistics::statDialogTexts = lexmoor::Statistics::texts()["en"];
  lexmoor::Statistics::stasiGen = json::array({640.5, 212.0, 38.2, 51.7, 14, 4});
  lexmoor::Statistics::stasiPuzzlesStarted = json::array({21});
  lexmoor::Statistics::stasiWords = json::array({287});
  lexmoor::Statistics::graphData = json::array({json::array({42.3, 49.9, 38.2, 45.0, 40.1}),
                                                json::array({0, 12, 30, 45, 0, 15, 60, 75, 15, 35, 20, 15}),
                                                json::array({0, 1, 2, 3, 0, 1, 4, 5, 1, 2, 1, 1}), 2950, 2950});
  lexmoor::StasiElement::stasi = nullptr;  // the local view
  lexmoor::StasiElement row(700);
  for (auto _ : state) {
    row.setNewNumber(1, true);
    benchmark::DoNotOptimize(row.bitmapData()->getPixel32(10, 10));
  }
  state.counters["height"] = row.rowHeight();
}
BENCHMARK(BM_StatisticsContent)->Unit(benchmark::kMillisecond);

}  // namespace
