/*
 * Checks how the high-score dialog draws its rows and its banner, and when a saved handshake is
 * reused. The rows are static in RegHighScore and read from the page that
 * HiscoreElement::reghiscore points to; numbering a row picks the entry it shows. The row that
 * carries the player's own entry registers itself with the page through the banner correspondence,
 * and the banner follows that row while it scrolls. Fixtures that depend on stored data hold back
 * the controller's construction until the data is written.
 */
#include <gtest/gtest.h>

#include "common/ui/scrollers/ScrollBox.h"
#include "facebookScore/HiscoreElement.h"
#include "facebookScore/HiscoreElementMarked.h"
#include "facebookScore/NewHighScore.h"
#include "facebookScore/RegHighScore.h"
#include "games/lexmoor/Settings.h"
#include "games/screens/ScreenFixture.h"
#include "runtime/config/Config.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace lexmoor::test {
namespace {
using json = nlohmann::json;

// The scores fall by one from 1000, so the list is already in descending order; entries(30) ends
// at 971.
json entries(int n) {
  json list = json::array();
  for (int i = 0; i < n; ++i) {
    std::string name = "p";
    name += std::to_string(i);
    list.push_back(json::array({name, 1000 - i, 3, 10.5}));
  }
  return list;
}

// The Easy page of a built dialog (its score server unreachable), its rows numbered by hand.
class HighScoreRowsTest : public ScreenFixture {
 protected:
  // The rows are shared, so they are pointed at the page under test explicitly; otherwise they
  // could read another page's list.
  void SetUp() override {
    rt::Config::instance().resetToBuiltIns();
    ScreenFixture::SetUp();
    page = &sp->highScore()->page(0);
    HiscoreElement::reghiscore = page;
  }
  // The page belongs to the controller, so the plain pointer is dropped before the base fixture
  // takes the controller down.
  void TearDown() override {
    page = nullptr;
    ScreenFixture::TearDown();
  }
  std::shared_ptr<HiscoreElement> row(int k) const { return RegHighScore::rows[static_cast<std::size_t>(k)]; }
  std::string cell(int k, const char* field) const { return row(k)->field(field)->text(); }
  RegHighScore* page = nullptr;
};

// With 5 entries the rows 6 to 11 keep their number and shading but have no name, while with 20
// entries row 21 vanishes altogether. Odd numbers are shaded. The top score of 1000 is shown
// divided by 50, as 20.
TEST_F(HighScoreRowsTest, AShortListShowsNumberedEmptyRowsWithEveryOtherShaded) {
  page->list = entries(5);
  for (int no = 1; no <= 11; ++no) row(no - 1)->setNewNumber(no);
  for (int no = 1; no <= 11; ++no) {
    EXPECT_EQ(cell(no - 1, "no_txt"), std::to_string(no));
    EXPECT_EQ(row(no - 1)->shaded(), no % 2 == 1) << no;
    EXPECT_EQ(cell(no - 1, "name_txt").empty(), no > 5) << no;
  }
  EXPECT_EQ(cell(0, "score_txt"), "20");
  EXPECT_EQ(cell(0, "time_txt"), "10.5s");
  page->list = entries(20);
  row(0)->setNewNumber(21);
  EXPECT_EQ(row(0)->alpha(), 0) << "beyond a long list a row is not shown";
}

TEST_F(HighScoreRowsTest, TheRowOfTheOwnEntryClaimsTheBannerAndLetsItGo) {
  struct Case {
    int listLength;
    int position;
    int claimingRow;
  };
  // Positions count from 0 and rows from 1, so position 4 belongs to row 5. Position 120 lies
  // beyond the list of 100, and there the last row, 100, claims the banner instead.
  const Case cases[] = {{30, 4, 5}, {100, 120, 100}};
  for (const Case& c : cases) {
    page->list = entries(c.listLength);
    page->lastLocalHighscore = json::array({"me", 10, "1", c.position});
    // Clears the claim left by the previous case, so that the one checked below comes from this
    // renumbering.
    page->setBannerCorr(nullptr);
    row(0)->setNewNumber(c.claimingRow);
    EXPECT_EQ(page->getBannerCorr(), row(0).get()) << c.position;
    row(0)->setNewNumber(2);
    EXPECT_EQ(page->getBannerCorr(), nullptr) << "renumbered within the list, the row lets go";
  }
}

TEST_F(HighScoreRowsTest, NamesAreCutWithDotsBeforeTheMargin) {
  auto field = row(0)->field("name_txt");
  HiscoreLine::setShortenedName(*field, "Kim", 68);
  EXPECT_EQ(field->text(), "Kim");
  const std::string longName = "Maximilian Alexander von Habsburg";
  HiscoreLine::setShortenedName(*field, longName, 68);
  const std::string shown = field->text();
  ASSERT_GT(shown.size(), 3u);
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
  // A search that may only match at index 0 is a prefix test: what stands before the dots must be
  // the unchanged start of the name.
  EXPECT_EQ(longName.rfind(shown.substr(0, shown.size() - 3), 0), 0u);
  // Every kept character ends before the margin, with room for the one that gave way.
  const auto kept = shown.size() - 3;
  // Index "kept" is the first character that was cut, so the full name is put back to measure it.
  // The name is plain ASCII, which makes the byte count usable as a character index.
  field->setText(longName);
  EXPECT_LT(field->getCharBoundaries(kept)->x + field->getCharBoundaries(kept)->width + 68, field->fieldWidth());
}

// The position counts from 0, so 6 shows as 7. The flag depends on the fifth value, the country,
// which a local entry lacks; a null entry hides the whole banner.
TEST_F(HighScoreRowsTest, TheBannerShowsTheOwnEntryWithoutAFlagForALocalEntry) {
  auto banner = page->banner();
  banner->setLastHighscore(json::array({"me", 846563, "83.4", 6}));
  EXPECT_EQ(banner->alpha(), 1);
  EXPECT_EQ(banner->field("no_txt")->text(), "7");
  EXPECT_EQ(banner->field("score_txt")->text(), "16931");
  EXPECT_EQ(banner->field("time_txt")->text(), "83.4s");
  EXPECT_FALSE(banner->flag()->visible());
  banner->setLastHighscore(json::array({"me", 846563, "83.4", 6, "DE"}));
  EXPECT_TRUE(banner->flag()->visible());
  EXPECT_EQ(banner->flag()->currentFrame(), 55);
  banner->setLastHighscore(nullptr);
  EXPECT_EQ(banner->alpha(), 0);
}

// Handshakes saved by earlier runs, each read by a fresh controller.
class HandshakeTakeOver : public ScreenFixture {
 protected:
  // Construction is what reads the saved handshake, so each case must store its data first.
  void SetUp() override {
    rt::Config::instance().resetToBuiltIns();
    constructController = false;
    ScreenFixture::SetUp();
  }
};

// A pair is reused only if the marker holds all five entries and the secret is an array of exactly
// two. Whatever the case, construction leaves the marker up to date. The rejected cases after the
// accepted one also show that an earlier identifier does not linger.
TEST_F(HandshakeTakeOver, OnlyAnUpToDateMarkerLetsASavedPairBeTakenOver) {
  struct Case {
    const char* name;
    json marker, secret;
    bool takenOver;
  };
  const json five = json::array({true, true, true, true, true});
  const Case cases[] = {
      {"first start", nullptr, json::array({"x7o4412o99", "4412"}), false},
      {"an older marker", json::array({true, true, true}), json::array({"x7o4412o99", "4412"}), false},
      {"up to date", five, json::array({"x7o4412o99", "4412"}), true},
      {"three entries", five, json::array({"x7o4412o99", "4412", "x"}), false},
      {"no array", five, "x7o4412o99", false},
  };
  for (const Case& c : cases) {
    if (c.marker.is_null()) {
      auto marker = rt::SharedObject::getLocal("updatesHigh");
      // For a first start the stored object is emptied, which leaves no marker entry at all.
      marker->data = json::object();
      marker->flush();
    } else {
      store("updatesHigh", c.marker);
    }
    store("lastSecret", c.secret);
    useScreenClass(1136);
    sp->construct();
    EXPECT_EQ(RegHighScore::ip.has_value(), c.takenOver) << c.name;
    EXPECT_EQ(storedState("updatesHigh"), five) << c.name;
  }
}

}  // namespace
}  // namespace lexmoor::test

namespace lexmoor::test {
namespace {

// The list is stored before construction so that the Easy page starts with 30 entries, enough to
// scroll the player's row out of view.
class BannerFollow : public ScreenFixture {
 protected:
  void SetUp() override {
    rt::Config::instance().resetToBuiltIns();
    constructController = false;
    ScreenFixture::SetUp();
    store("lexmoorVantorEasyv2", entries(30));
    sp->construct();
    layer->addChild(sp);
    advance(3000);
  }
};

TEST_F(BannerFollow, TheBannerCoversTheOwnRowAndRestsAtAnEdgeWhenItIsScrolledAway) {
  Settings::difficulty = "0";
  auto& page = sp->highScore()->page(0);
  // A score of 995.5 falls between p4 (996) and p5 (995), which makes index 5 and so place 6.
  page.add("me", 995.5, 3, 10);  // place 6
  sp->showHighScore();
  advance(200);
  auto banner = page.banner();
  ASSERT_EQ(banner->alpha(), 1);
  ASSERT_NE(page.getBannerCorr(), nullptr);
  // The row sits inside the scrolled content while the banner is placed in the page, so the row's
  // origin is converted by way of global coordinates before the two are compared.
  const double rowY = page.globalToLocal(page.getBannerCorr()->localToGlobal({0, 0})).y;
  EXPECT_DOUBLE_EQ(banner->y(), rowY) << "over its row";

  // Moves 10 units per 17 ms frame, because the rows and the banner have to follow step by step as
  // they would under a finger.
  for (double y = 0; y <= 600; y += 10) {  // a finger's scroll, frame by frame
    RegHighScore::scrollBox->overrideScollY(y);
    advance(17);
  }
  EXPECT_EQ(page.getBannerCorr(), nullptr) << "far out of view the row lets the banner go";
  EXPECT_DOUBLE_EQ(banner->y(), RegHighScore::scrollBox->y() - 4) << "resting at the top edge";
}

}  // namespace
}  // namespace lexmoor::test
