/*
 * Measures what it costs to draw one fully composed screen in three ways. puzzleStage builds the
 * same layered stage for each benchmark; its bitmaps are rendered there, before any timing starts.
 * One benchmark invalidates the stage before each update, one updates a stage that has not
 * changed, and one draws the stage into a bitmap and blurs the result.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/BlurFilter.h"
#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/host/StageRenderer.h"

namespace {
constexpr int kW = 640, kH = 1136;

// The puzzle screen as the game shows it: a background picture, 100 letter bitmaps (each
// rendered once with a shadow), the found-lines bitmap and a dimmer at 0.9 alpha.
std::shared_ptr<rt::Stage> puzzleStage() {
  auto stage = std::make_shared<rt::Stage>(kW, kH);
  auto background = std::make_shared<rt::BitmapData>(kW, kH, false, 0xFF204060);
  // Bands 8 high start every 16 rows, 71 of them over 1136 rows, so the backdrop is not one flat
  // colour.
  for (int y = 0; y < kH; y += 16) background->fillRect({0, double(y), kW, 8}, 0xFF305070);
  stage->addChild(std::make_shared<rt::Bitmap>(background));

  auto grid = stage->addChild(std::make_shared<rt::Sprite>());
  auto letter = std::make_shared<rt::Shape>();
  letter->graphics().beginFill(0xFFFFFF);
  letter->graphics().drawRoundRect(8, 8, 38, 44, 10);
  letter->setFilters({std::make_shared<rt::DropShadowFilter>(0, 0, 0, 0.9, 4, 4, 2, 3)});
  for (int i = 0; i < 100; ++i) {
    auto cell = std::make_shared<rt::BitmapData>(60, 62, true, 0);
    // One shape with its shadow filter is rendered into 100 separate bitmaps, so a frame composes
    // 100 distinct sources instead of running the filter again.
    cell->draw(*letter, {}, nullptr, rt::StageQuality::Best);
    auto b = grid->addChild(std::make_shared<rt::Bitmap>(cell, true));
    // Ten cells to a row: i = 37 is column 7, row 3, so x = 20 + 420 = 440 and y = 150 + 186 =
    // 336.
    b->setX(20 + (i % 10) * 60);
    b->setY(150 + (i / 10) * 62);
  }
  auto lines = std::make_shared<rt::BitmapData>(kW, 640, true, 0);
  auto stroke = std::make_shared<rt::Shape>();
  stroke->graphics().lineStyle(30, 0xFFCC00, 0.6);
  stroke->graphics().moveTo(40, 40);
  stroke->graphics().lineTo(580, 580);
  lines->draw(*stroke);
  auto linesBitmap = stage->addChild(std::make_shared<rt::Bitmap>(lines));
  linesBitmap->setY(150);

  auto dimmer = stage->addChild(std::make_shared<rt::Shape>());
  dimmer->graphics().beginFill(0x000000);
  dimmer->graphics().drawRect(0, 0, kW, kH);
  dimmer->setAlpha(0.9);
  return stage;
}

void BM_PuzzleFrame(benchmark::State& state) {
  auto stage = puzzleStage();
  rt::StageRenderer renderer;
  for (auto _ : state) {
    stage->invalidate();  // as if something moved: the whole frame is drawn again
    renderer.update(*stage);
    benchmark::DoNotOptimize(renderer.surface());
  }
}
BENCHMARK(BM_PuzzleFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StillFrame(benchmark::State& state) {
  auto stage = puzzleStage();
  rt::StageRenderer renderer;
  // The first update happens outside the loop, so the timed ones find a stage already drawn and
  // not invalidated since.
  renderer.update(*stage);
  for (auto _ : state) benchmark::DoNotOptimize(renderer.update(*stage));
}
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMicrosecond);

void BM_BlurStageIntoBitmap(benchmark::State& state) {
  auto stage = puzzleStage();
  rt::BitmapData target(kW, kH, true, 0);
  rt::BlurFilter blur(8, 8, 2);
  for (auto _ : state) {
    target.draw(*stage);
    blur.apply(target.surface());
    benchmark::DoNotOptimize(target.surface());
  }
}
BENCHMARK(BM_BlurStageIntoBitmap)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
