/*
 * Measures display frames of a long list while it scrolls by inertia. BenchChooser brings the game
 * to a playing state and puts a chooser with 200 entries on top of it. The benchmark flings the
 * list whenever it has come to rest, then times one host frame and one drawing of the stage. The
 * fling and the bookkeeping run with the timer paused, and the loop's own clock readings supply
 * the medians and the 90th percentile.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "common/ui/scrollers/ScrollBox.h"
#include "games/lexmoor/thesettings/GeneralSelection.h"
#include "games/scenarios/GameScenario.h"
#include "runtime/host/StageRenderer.h"
#include "runtime/trace/Trace.h"

namespace {
using lexmoor::GeneralSelection;
using lexmoor::test::GameScenario;

// No test runner drives the fixture here, so the constructor and destructor call SetUp and
// TearDown themselves. The chooser is disposed before TearDown, while the game it was added to is
// still there.
class BenchChooser : public GameScenario {
 public:
  BenchChooser() {
    rt::setTraceQuiet(true);
    SetUp();
    store("updatesV7", nlohmann::json(std::vector<bool>(11, true)));
    store("isRating", nlohmann::json::array({true}));
    start(640, 1136);
    waitForPuzzle();
    startPlaying();
    std::vector<std::string> labels;
    for (int i = 1; i <= 200; ++i) labels.push_back("Entry number " + std::to_string(i));
    chooser = std::make_shared<GeneralSelection>(game(), "langSelection", labels, 0, "Two hundred entries", false,
                                                 nullptr, "Okay", "Previous", "Next", true);
    chooser->setX(game().width() / 2);
    chooser->setY((game().height() - chooser->height2()) / 2);
    game().addChild(chooser);
    host->advance(600);
  }
  ~BenchChooser() override {
    chooser->dispose();
    TearDown();
  }
  void TestBody() override {}
  // A quick swipe across the list: it glides on after the finger has gone.
  void fling(bool up) {
    // The swipe runs between points 60 from the list's top and bottom edges. They are converted
    // from the list's coordinates to those of the stage's first child, so the swipe follows the
    // list wherever the chooser is placed.
    auto& list = *GeneralSelection::scrollBox();
    auto root = host->stage().getChildAt(0);
    const auto top = root->globalToLocal(list.localToGlobal({100, 60}));
    const auto bottom = root->globalToLocal(list.localToGlobal({100, list.height() - 60}));
    const auto from = up ? bottom : top, to = up ? top : bottom;
    host->drag(from.x, from.y, to.x, to.y, 80);
  }
  std::shared_ptr<GeneralSelection> chooser;
};

// One display frame of a 200-entry chooser gliding after a fling: the inertia step, the pool
// moving along, rows drawing their new entries, and the stage drawn.
void BM_ChooserFlingFrame(benchmark::State& state) {
  BenchChooser bench;
  rt::StageRenderer renderer;
  renderer.update(bench.host->stage());
  auto& list = *GeneralSelection::scrollBox();
  bool up = true;
  // With the list resting at 0, the first frame differs from -1 and counts as moved. The next two
  // bring still to 2, so the fourth iteration makes the first fling.
  double last = -1;
  int still = 0, moving = 0;
  std::vector<double> frames, steps;
  for (auto _ : state) {
    state.PauseTiming();
    if (still >= 2) {
      // The direction depends on where the list came to rest: up in the first half of the scroll
      // range, down otherwise.
      up = list.getScroll() < list.getMaxScroll() / 2;
      bench.fling(up);
      still = 0;
    }
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    bench.host->frames(1);
    const auto mid = std::chrono::steady_clock::now();
    renderer.update(bench.host->stage());
    steps.push_back(std::chrono::duration<double, std::milli>(mid - begin).count());
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    state.PauseTiming();
    moving += list.getTrueScroll() != last;
    // A bouncing list may show the same position twice without being at rest, so a bounce also
    // resets the count.
    still = list.getTrueScroll() == last && !list.isBouncing() ? still + 1 : 0;
    last = list.getTrueScroll();
    state.ResumeTiming();
  }
  std::sort(frames.begin(), frames.end());
  std::sort(steps.begin(), steps.end());
  // The list's own step (inertia, pool, rows) apart from drawing the stage, and how many of the
  // frames the list moved in.
  state.counters["step_ms"] = steps.empty() ? 0 : steps[steps.size() / 2];
  state.counters["moving_share"] = frames.empty() ? 0 : double(moving) / frames.size();
  // The percentiles are read by index from the sorted times: 600 frames give index 300 here and
  // 540 for p90.
  state.counters["median_ms"] = frames.empty() ? 0 : frames[frames.size() / 2];
  state.counters["p90_ms"] = frames.empty() ? 0 : frames[frames.size() * 9 / 10];
}
BENCHMARK(BM_ChooserFlingFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
