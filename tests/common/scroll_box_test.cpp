/*
 * Tests a scrolling list with its two renderers, using fake rows that record what they are told.
 * The recycling renderer gives entry numbers to a small pool of rows and stands each at (number -
 * 1) * 60; the plain one draws the rows' bitmaps into one picture, which is read pixel by pixel.
 * Most cases set a scroll position, render, and compare the rows on show with a list worked out
 * from the geometry. The gesture cases press and move a pointer while time is advanced by hand,
 * then count pressed looks and taps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "common/ui/scrollers/BitmapScroller.h"
#include "common/ui/scrollers/BitmapScrollerAlternative.h"
#include "common/ui/scrollers/ScrollBox.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace lexmoor::test {
namespace {

// Height of a row and so the distance from one entry to the next; the expected positions and
// numbers below are worked out from it.
constexpr double kPitch = 60;
constexpr double kWidth = 400;

// A row of a fixed size that records what the list told it; beyond `entries` it hides itself.
class FakeRow : public rt::Sprite, public ScrollRow {
 public:
  FakeRow(double height, int entries) : height_(height), entries_(entries) {
    auto face = std::make_shared<rt::Shape>();
    face->graphics().beginFill(0x336699, 1);
    face->graphics().drawRect(0, 0, kWidth, height);
    face->graphics().endFill();
    addChild(face);
  }
  rt::DisplayObject& rowClip() override { return *this; }
  double rowHeight() override { return height_; }
  double rowWidth() override { return kWidth; }
  // Logs the call before anything else, so repeated numbers are seen too. It then redraws only for
  // a new number or an invalid one. Numbers outside 1 to entries_ make the row transparent and not
  // invisible, which is why shownNumbers() looks at alpha as well.
  void setNewNumber(int no, bool invalid) override {
    calls.push_back({no, invalid});
    if (no == number && !invalid) return;
    number = no;
    ++redraws;
    setAlpha(no >= 1 && no <= entries_ ? 1 : 0);
  }
  void pressed() override { ++pressedCount; }
  void unpressed() override { ++unpressedCount; }
  void clicked() override { ++clickedCount; }
  std::shared_ptr<rt::BitmapData> bitmapData() override { return data; }

  struct Call {
    int no;
    bool invalid;
  };
  std::vector<Call> calls;
  int number = -1, redraws = 0, pressedCount = 0, unpressedCount = 0, clickedCount = 0;
  std::shared_ptr<rt::BitmapData> data;
  double height_;
  int entries_;
};

ScrollRenderer::Rows pool(int n, int entries, double height = kPitch) {
  ScrollRenderer::Rows rows;
  for (int i = 0; i < n; ++i) rows.push_back(std::make_shared<FakeRow>(height, entries));
  return rows;
}

// The cast is unchecked and holds because the rows in these tests come from pool().
FakeRow& fake(const std::shared_ptr<ScrollRow>& row) { return static_cast<FakeRow&>(*row); }

// The entry numbers of the rows shown now, top to bottom, after checking each stands where
// its entry lies in the content.
std::vector<int> shownNumbers(ScrollBox& list) {
  // Valid only for lists that use the recycling renderer, which is what ScrollBox gives here
  // unless its fifth argument is false.
  auto& r = static_cast<BitmapScrollerAlternative&>(list.renderer());
  std::vector<int> numbers;
  for (const auto& row : r.shownRows()) {
    auto& f = fake(row);
    if (!f.visible() || f.alpha() == 0) continue;
    EXPECT_EQ(f.y(), (f.number - 1) * kPitch) << "entry " << f.number;
    numbers.push_back(f.number);
  }
  // Recycled rows need not lie in the order of their entries, so the numbers are sorted before
  // they are compared.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// The entries that intersect the window by more than the hit test's 5 px.
std::vector<int> expectedNumbers(double scroll, double window, int entries) {
  std::vector<int> numbers;
  for (int n = 1; n <= entries; ++n) {
    const double top = (n - 1) * kPitch, bottom = top + kPitch;
    // The 5 px count at the top edge only. At scroll 56 in a window of 300, entry 1 ends at 60,
    // which is not beyond 61, and drops out; entry 6 starts at 300, before 356, and stays; entry 7
    // starts at 360. The result is 2 to 6.
    if (bottom > scroll + 5 && top < scroll + window) numbers.push_back(n);
  }
  return numbers;
}

class ScrollerTest : public UiFixture {
 protected:
  // The pool is smaller than the number of entries in the long lists, so rows have to be used
  // again, while the last argument tells the box how many entries there are.
  std::shared_ptr<ScrollBox> recycling(int entries, int poolSize, double window) {
    auto list = std::make_shared<ScrollBox>(pool(poolSize, entries), 1, kWidth, window, true, entries);
    stage->addChild(list);
    return list;
  }
};

TEST_F(ScrollerTest, ARecyclingListScrolledInSmallStepsShowsEveryEntryInOrder) {
  auto list = recycling(40, 20, 300);
  std::vector<int> seen;
  // Steps of 7 are far below the pitch of 60, so an entry cannot pass through the window between
  // two renders.
  for (double pos = 0; pos <= list->getMaxScroll(); pos += 7) {
    list->renderer().setScrollY(pos);
    list->renderer().render();
    const auto numbers = shownNumbers(*list);
    ASSERT_EQ(numbers, expectedNumbers(pos, 300, 40)) << "at " << pos;
    // A number is added only when it goes beyond the last one seen. An entry skipped on the way
    // therefore leaves a gap, and the comparison with 1 to 40 fails.
    for (int n : numbers)
      if (seen.empty() || n > seen.back()) seen.push_back(n);
  }
  std::vector<int> all(40);
  for (int i = 0; i < 40; ++i) all[i] = i + 1;
  EXPECT_EQ(seen, all);
}

TEST_F(ScrollerTest, AJumpShowsTheRowsThereInTheSameRender) {
  struct Jump {
    const char* name;
    double from, to;
  };
  auto list = recycling(40, 20, 300);
  const double end = list->getMaxScroll();
  // Start and target lie more than a window apart, so no row on show can keep its entry. The
  // target may be beyond the end, which is why the expectation uses the true scroll and not the
  // one asked for.
  for (const Jump& jump : {Jump{"far down to the top", 1800, 0}, Jump{"top to the very end", 0, end},
                           Jump{"top to past the end", 0, end + 120}, Jump{"middle to the end", 900, end}}) {
    list->overrideScollY(jump.from);
    list->overrideScollY(jump.to);
    EXPECT_EQ(shownNumbers(*list), expectedNumbers(list->getTrueScroll(), 300, 40)) << jump.name;
  }
  list->overrideScollY(1800);
  list->overrideScollY(0);
  // Has to stop the test when nothing is shown, since front() on an empty vector is undefined.
  ASSERT_FALSE(shownNumbers(*list).empty());
  EXPECT_EQ(shownNumbers(*list).front(), 1);
}

TEST_F(ScrollerTest, ContentAtMostEightUnitsTallerNeverScrolls) {
  // 5 entries of 60 in a window of 292: 8 taller than the window.
  auto list = recycling(5, 10, 292);
  // Small, exact, far too large and negative positions all have to end at 0, with the five entries
  // still on show.
  for (double pos : {3.0, 8.0, 100.0, -40.0}) {
    list->overrideScollY(pos);
    EXPECT_EQ(list->getTrueScroll(), 0) << pos;
    EXPECT_EQ(shownNumbers(*list), (std::vector<int>{1, 2, 3, 4, 5})) << pos;
  }
}

TEST_F(ScrollerTest, WithoutAVirtualCountRowsAreNumberedAsFarAsTheWindowReaches) {
  auto list = std::make_shared<ScrollBox>(pool(10, 2), 1, kWidth, 200);
  stage->addChild(list);
  auto& r = static_cast<BitmapScrollerAlternative&>(list->renderer());
  std::vector<int> numbers;
  // Reads the numbers directly, because shownNumbers() would leave out rows that made themselves
  // transparent. In a window of 200 the tops 0, 60, 120 and 180 fit, so four rows are numbered
  // although only two entries exist.
  for (const auto& row : r.shownRows()) numbers.push_back(fake(row).number);
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4}));
  for (const auto& row : r.shownRows()) EXPECT_EQ(fake(row).alpha(), fake(row).number <= 2 ? 1 : 0);
}

TEST_F(ScrollerTest, NewNumbersReachEveryRowAtOnceAndTheShownRowsAtTheNextRender) {
  auto list = recycling(40, 20, 300);
  // Building the list has already logged calls, so the logs are emptied to let the counts below
  // start at zero.
  for (auto& row : list->rows()) fake(row).calls.clear();
  list->renderer().invalidate(ScrollRenderer::NEWNUMBERS);
  for (auto& row : list->rows()) {
    ASSERT_EQ(fake(row).calls.size(), 1u);
    // The forget call goes to the whole pool, hidden rows included; otherwise a row could later
    // return with an old entry under an unchanged number.
    EXPECT_EQ(fake(row).calls[0].no, ScrollRow::kForget);
    EXPECT_TRUE(fake(row).calls[0].invalid);
  }
  list->renderer().render();
  auto& r = static_cast<BitmapScrollerAlternative&>(list->renderer());
  for (const auto& row : r.shownRows()) {
    ASSERT_EQ(fake(row).calls.size(), 2u);
    EXPECT_TRUE(fake(row).calls[1].invalid);
  }
}

TEST_F(ScrollerTest, ReasonsGivenBeforeARenderAddUp) {
  auto list = recycling(40, 20, 300);
  auto& r = list->renderer();
  for (auto& row : list->rows()) fake(row).redraws = 0;
  // Leaves one reason waiting for the next render. The second reason must join it: if only the
  // size were remembered, the rows would be told their numbers without the invalid flag and keep
  // old content.
  r.setWindowHeight(240);  // "size" first
  r.invalidate(ScrollRenderer::NEWNUMBERS);
  for (auto& row : list->rows()) fake(row).number = 1000;  // as if told the number again
  r.render();
  auto& rec = static_cast<BitmapScrollerAlternative&>(r);
  ASSERT_FALSE(rec.shownRows().empty());
  for (const auto& row : rec.shownRows()) EXPECT_TRUE(fake(row).calls.back().invalid) << fake(row).number;
}

class PlainScrollerTest : public ScrollerTest {
 protected:
  // One row holding a 100 x 500 picture, opaque red; the window is 100 x 200.
  void SetUp() override {
    ScrollerTest::SetUp();
    // The picture is given to the row before the box is built around it. The raw pointer stays
    // usable after this local vector is gone because the list keeps the row.
    auto rows = pool(1, 1, 500);
    row = &fake(rows[0]);
    row->data = std::make_shared<rt::BitmapData>(100, 500, true, 0xFFFF0000);
    list = std::make_shared<ScrollBox>(rows, 1, 100, 200, false);
    stage->addChild(list);
  }
  const rt::BitmapData& pixels() { return *static_cast<BitmapScroller&>(list->renderer()).pixels(); }
  FakeRow* row = nullptr;
  std::shared_ptr<ScrollBox> list;
};

TEST_F(PlainScrollerTest, PulledBeyondEitherEndTheRowShowsAtItsPlaceWithTransparencyBeside) {
  // Scrolled to -30, the picture starts at y 30 of the window. At 400 only its last 100 lines are
  // left, so y 99 is red and y 100 is empty.
  list->overrideScollY(-30);
  EXPECT_EQ(pixels().getPixel32(50, 10), 0u);
  EXPECT_EQ(pixels().getPixel32(50, 29), 0u);
  EXPECT_EQ(pixels().getPixel32(50, 30), 0xFFFF0000u);
  list->overrideScollY(400);
  EXPECT_EQ(pixels().getPixel32(50, 99), 0xFFFF0000u);
  EXPECT_EQ(pixels().getPixel32(50, 100), 0u);
}

TEST_F(PlainScrollerTest, ARowThatGrowsWhenRenumberedIsReIndexedInTheSameRender) {
  // The new picture and height are set behind the list's back; refresh() is what makes it measure
  // the row again.
  row->data = std::make_shared<rt::BitmapData>(100, 800, true, 0xFF00FF00);
  row->height_ = 800;
  list->overrideScollY(650);
  list->refresh();
  EXPECT_EQ(pixels().getPixel32(50, 100), 0xFF00FF00u);
  EXPECT_EQ(list->renderer().calculateCollectionStartIndex({10, 790}), 0);
}

TEST_F(PlainScrollerTest, ShortContentIsDraggedAndEasesBackToTheTop) {
  row->data = std::make_shared<rt::BitmapData>(100, 120, true, 0xFFFF0000);
  row->height_ = 120;
  list->refresh();
  stage->pointerDown(50, 100);
  // The finger goes up 60 px in steps of 5, one frame each. The content is only 120 high in a
  // window of 200, so it has nowhere to scroll to.
  for (int y = 95; y >= 40; y -= 5) {
    stage->pointerMove(50, y);
    advance(rt::Scheduler::kFrameMs);
  }
  // getScroll() stays within the allowed range, while getTrueScroll() includes the pull beyond it.
  EXPECT_EQ(list->getScroll(), 0);
  EXPECT_GT(list->getTrueScroll(), 40);
  stage->pointerUp(50, 40);
  advance(1500);
  EXPECT_EQ(list->getTrueScroll(), 0);
}

TEST_F(ScrollerTest, ContentPulledUpPastItsEndEasesBackToTheLargestScroll) {
  auto list = recycling(10, 20, 300);
  // Starting at the very end, the 100 px of upward drag can only pull past it.
  list->overrideScollY(list->getMaxScroll());
  stage->pointerDown(50, 250);
  for (int y = 240; y >= 150; y -= 10) {
    stage->pointerMove(50, y);
    advance(rt::Scheduler::kFrameMs);
  }
  stage->pointerUp(50, 150);
  EXPECT_GT(list->getTrueScroll(), list->getMaxScroll());
  advance(1500);
  EXPECT_EQ(list->getTrueScroll(), list->getMaxScroll());
  EXPECT_FALSE(list->isBouncing());
}

// The gesture table: a press at (50, 90) on row 2 (content 60..120), the finger's path as
// (ms after the press, x, y) steps, then the release.
struct Gesture {
  const char* name;
  std::vector<std::array<double, 3>> path;
  double releaseAfterMs;
  double releaseX, releaseY;
  int pressedLooks;  // times the row showed its pressed look
  int clickedRow;    // pool index of the row that taps, -1 for none
};

void PrintTo(const Gesture& g, std::ostream* os) { *os << g.name; }

class GestureTest : public ScrollerTest, public ::testing::WithParamInterface<Gesture> {};

// Plays one row of the table: the press, the steps at their times, the release. Only then are the
// rows asked what they were told.
TEST_P(GestureTest, PressHighlightAndTap) {
  const Gesture& g = GetParam();
  auto list = recycling(40, 20, 300);
  stage->pointerDown(50, 90);
  double t = 0;
  for (const auto& step : g.path) {
    // Step times are absolute, so only the difference from the time already passed is advanced.
    advance(step[0] - t);
    t = step[0];
    stage->pointerMove(step[1], step[2]);
  }
  advance(g.releaseAfterMs - t);
  stage->pointerUp(g.releaseX, g.releaseY);
  int pressed = 0;
  int clicked = -1;
  for (auto& row : list->rows()) {
    pressed += fake(row).pressedCount;
    // The entry number is taken, since a pool row can stand for different entries after scrolling.
    if (fake(row).clickedCount) clicked = fake(row).number;
  }
  EXPECT_EQ(pressed, g.pressedLooks);
  EXPECT_EQ(clicked, g.clickedRow);
}

// In the small drag the content moves up by 30, so the press point at 90 now lies over content
// 120, the start of row 3, which gets the tap. Going 40 px down cancels the tap even when the
// finger returns, while 300 px sideways does not. A release after 40 ms comes before the pressed
// look would show and still taps; holding for 1100 ms shows the look but gives up the tap.
INSTANTIATE_TEST_SUITE_P(
    Table, GestureTest,
    ::testing::Values(
        Gesture{"ReleasedWithin65msTapsWithoutAPressedLook", {}, 40, 50, 90, 0, 2},
        Gesture{"HeldStillShowsThePressedLookThenTaps", {}, 300, 50, 90, 1, 2},
        Gesture{"MovedNinePxBeforeTheTestNeverLooksPressedButTaps", {{30, 59, 90}}, 300, 59, 90, 0, 2},
        Gesture{"HeldForTheLongPressDoesNotTap", {}, 1100, 50, 90, 1, -1},
        Gesture{"FortyPxDownAndBackCancelsTheTap", {{100, 50, 110}, {150, 50, 130}, {250, 50, 90}}, 300, 50, 90, 1, -1},
        Gesture{"HorizontalTravelNeverCancels", {{100, 200, 90}, {150, 350, 90}}, 300, 350, 90, 1, 2},
        Gesture{"ASmallDragTapsTheRowNowUnderThePressPoint", {{100, 50, 70}, {150, 50, 60}}, 300, 50, 60, 1, 3},
        Gesture{"ReleaseOutsideTheListStillTaps", {{100, 50, 100}}, 300, 50, 600, 1, 2}),
    [](const ::testing::TestParamInfo<Gesture>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexmoor::test
