#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "games/scenarios/GameScenario.h"
#include "runtime/host/StageRenderer.h"
#include "runtime/store/SharedObject.h"
#include "runtime/trace/Trace.h"

// Memory, Release build, the tall class while playing:
// - headless (these benchmarks, residentKB): about 78 MB resident while a finger drags;
// - the window, under Xvfb with --size 640x1136 after a few drags (/proc/PID/status VmRSS,
//   /proc/PID/smaps_rollup): about 98 MB resident, of it 61 to 63 MB private (2 to 6 MB clean,
//   57 to 59 MB dirty). Before the window drew into its own surface it loaded SDL's GL renderer (Mesa, 57 MB
//   of LLVM under a software display): 199 MB resident, 121 MB private.
// - the window once every screen is built at start-up (statistics and information screens with
//   their charts, settings, high scores, charity), measured the same way: 146 MB resident, of it
//   107 MB private (2 MB clean, 105 MB dirty).
namespace {
using lexmoor::test::GameScenario;

// The game in the tall class, Jungle theme, playing: the scenario fixture drives it.
class BenchGame : public GameScenario {
 public:
  BenchGame() {
    rt::setTraceQuiet(true);
    SetUp();
    store("updatesV7", nlohmann::json(std::vector<bool>(11, true)));
    store("settings-general", nlohmann::json::array({"3", "2", true, true, "true"}));
    store("isRating", nlohmann::json::array({true}));  // the rating prompt would cover the grid from the third puzzle
    start(640, 1136);
    waitForPuzzle();
    startPlaying();
  }
  ~BenchGame() override { TearDown(); }
  void TestBody() override {}
};

double residentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6));
  return 0;
}

// One display frame while a finger drags across the grid: the selection moves a cell at a time.
void BM_FrameDuringDrag(benchmark::State& state) {
  BenchGame game;
  rt::StageRenderer renderer;
  renderer.update(game.host->stage());
  const auto from = game.cell(0, 4), to = game.cell(9, 4);
  game.host->down(from.x, from.y);
  int step = 0;
  for (auto _ : state) {
    const double t = (step++ % 90) / 90.0;
    game.host->move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    game.host->frames(1);
    renderer.update(game.host->stage());
  }
  game.host->up(to.x, to.y);
  state.counters["residentKB"] = residentKb();
}
BENCHMARK(BM_FrameDuringDrag)->Unit(benchmark::kMillisecond);

// The first frame after a word is found: the found line, the struck word, the sounds.
void BM_FirstFrameAfterAFoundWord(benchmark::State& state) {
  BenchGame game;
  rt::StageRenderer renderer;
  int k = 0;
  const int words = static_cast<int>(game.game().wordsPlaced().size());
  for (auto _ : state) {
    state.PauseTiming();
    if (k == words - 1) {  // keep the puzzle from ending: start a fresh one
      game.game().replay();
      game.host->advance(2000);
      game.startPlaying();
      k = 0;
    }
    renderer.update(game.host->stage());
    auto [a, b] = game.ends(k++);
    game.host->down(a.x, a.y);
    game.host->frames(1);
    game.host->move(b.x, b.y);
    state.ResumeTiming();
    game.host->frames(1);
    renderer.update(game.host->stage());
    state.PauseTiming();
    game.host->up(b.x, b.y);
    state.ResumeTiming();
  }
  state.counters["residentKB"] = residentKb();
}
BENCHMARK(BM_FirstFrameAfterAFoundWord)->Unit(benchmark::kMillisecond);

}  // namespace
