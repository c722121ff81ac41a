#include <gtest/gtest.h>

#include "games/scenarios/GameScenario.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "games/lexmoor/QuestionDialog.h"
#include "common/ui/buttons/SubmitButton.h"

namespace lexmoor::test {
namespace {

struct LiveObjects {
  std::size_t bitmaps, pixels, displayObjects;
};

LiveObjects live() {
  return {rt::BitmapData::liveCount(), rt::BitmapData::liveUndisposedCount(), rt::DisplayObject::liveCount()};
}

void expectNoGrowth(const LiveObjects& before, const LiveObjects& after) {
  EXPECT_LE(after.bitmaps, before.bitmaps);
  EXPECT_LE(after.pixels, before.pixels);
  EXPECT_LE(after.displayObjects, before.displayObjects);
}

// Plays one puzzle to its end, taps Play on its results and waits under the next puzzle's "Start". Two taps select every
// word whatever its length, where a quick drag may not.
void playThrough(GameScenario& s) {
  s.startPlaying();
  const int words = static_cast<int>(s.dump()["words"].size());
  for (int k = 0; k < words; ++k) s.twoTapWord(k);
  s.host->advance(1600);
  s.playOnFromResults();
  s.host->advance(4000);
}

TEST_F(GameScenario, PuzzleAfterPuzzleKeepsNoBitmapsOrDisplayObjects) {
  start();
  waitForPuzzle();
  playThrough(*this);
  playThrough(*this);
  const LiveObjects settled = live();
  // From the third puzzle on each comes with the rating prompt; it is answered "Cancel".
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(dump()["menuStatus"], "rateScreen");
    game().replay();  // a new puzzle while the prompt still stands brings a prompt of its own
    host->advance(2000);
    auto prompt = std::dynamic_pointer_cast<QuestionDialog>(host->find("root/lexmoor/rateScreen"));
    ASSERT_TRUE(prompt);
    tapCentreOf(*prompt->playButton());
    host->advance(1500);
    EXPECT_FALSE(host->find("root/lexmoor/rateScreen")) << "one prompt, not one per request";
    playThrough(*this);
  }
  EXPECT_EQ(dump()["shownPuzzles"], 3 + 3 * 2);
  expectNoGrowth(settled, live());
}

// The game's objects must not hold each other: a closed game leaves nothing behind but the
// program-wide theme.
TEST_F(GameScenario, AGameThatEndsLeavesNothingBehind) {
  const auto once = [this] {
    start();
    waitForPuzzle();
    startPlaying();
    dragWord(0);
    host.reset();
  };
  once();
  const LiveObjects first = live();
  once();
  once();
  expectNoGrowth(first, live());
}

}  // namespace
}  // namespace lexmoor::test
