#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "games/scenarios/GameScenario.h"
#include "runtime/display/BitmapData.h"

namespace lexmoor::test {
namespace {

std::vector<unsigned char> pixelsOf(rt::DisplayObject& object, int width, int height) {
  rt::BitmapData picture(width, height, true, 0);
  picture.draw(object);
  cairo_surface_flush(picture.surface());
  const auto* data = cairo_image_surface_get_data(picture.surface());
  return {data, data + cairo_image_surface_get_stride(picture.surface()) * height};
}

// Found lines are drawn one at a time while playing, and all at once when a puzzle resumes:
// both must give the same picture, overlaps included, nothing cut off.
TEST_F(GameScenario, FoundLinesLookTheSameDrawnOneByOneOrAllAtOnce) {
  start();
  waitForPuzzle();
  startPlaying();
  twoTapWord(6);
  for (int k : {0, 3, 4, 8, 11, 12}) dragWord(k);
  const auto played = pixelsOf(*game().searchTable(), 640, 1136);
  host->deactivate();
  restart();
  waitForPuzzle();
  ASSERT_EQ(dump()["lines"].size(), 7u);
  const auto resumed = pixelsOf(*game().searchTable(), 640, 1136);
  ASSERT_EQ(played.size(), resumed.size());
  // Compositing a part instead of the whole may round a channel differently by a step or two.
  int worst = 0;
  for (std::size_t i = 0; i < played.size(); ++i) worst = std::max(worst, std::abs(int(played[i]) - int(resumed[i])));
  EXPECT_LE(worst, 2);
}

}  // namespace
}  // namespace lexmoor::test
