/*
 * Runs the scrolling poem on the fixture's stage, with time moved by hand. A start either shows
 * the poem over its song or reports DONE at once, and the stored count decides which. Once shown,
 * the poem ends through the scroll running out or through the close mark, and both ways empty the
 * display, stop the song and raise DONE. The tests count that event in one shared counter and read
 * the store and the static menu status beside it.
 */
#include <gtest/gtest.h>

#include "common/UiFixture.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/poem/Poem.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/store/SharedObject.h"

namespace lexmoor::test {
namespace {

class PoemTest : public UiFixture {
 protected:
  // The poem is released while the fixture's runtime still stands, so it goes before the base
  // TearDown. The menu status is static and would otherwise carry "poem" into the next test.
  void TearDown() override {
    poem.reset();
    Lexmoor::menuStatus = "inGame";
    UiFixture::TearDown();
  }
  void build() {
    // A second call replaces the poem but adds to the same counter, so a test that builds in a
    // loop sets dones back to 0 itself.
    poem = std::make_shared<Poem>(640, 1136);
    poem->addEventListener(Poem::DONE, [this](rt::Event&) { ++dones; });
    stage->addChild(poem);
  }
  nlohmann::json stored() const { return storedState(Poem::STORE_NAME); }
  void store(const nlohmann::json& state) {
    auto object = rt::SharedObject::getLocal(Poem::STORE_NAME);
    object->setState(state);
  }

  std::shared_ptr<Poem> poem;
  int dones = 0;
};

TEST_F(PoemTest, ThePoemHasFiveStanzasOfTwentySixLines) {
  std::vector<std::size_t> lengths;
  for (const auto& stanza : Poem::stanzas()) lengths.push_back(stanza.size());
  EXPECT_EQ(lengths, (std::vector<std::size_t>{6, 5, 5, 5, 5}));
  const std::string text = Poem::verseText();
  std::size_t marks = 0;
  const std::string mark = "\n\n\n\n___\n\n\n";  // the line's own two breaks, two more, the mark
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) ++marks;
  EXPECT_EQ(text.find("___"), text.find(mark) + 4);
  // Five stanzas have four gaps between them; a fifth mark would mean one was also put after the
  // last stanza, where the text should end in plain breaks.
  EXPECT_EQ(marks, 4u);
  EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
}

TEST_F(PoemTest, FirstStartStoresTwoAndScrollsThePoemOutOverTheSong) {
  build();
  poem->startMe();
  EXPECT_EQ(stored(), nlohmann::json::array({2}));
  EXPECT_EQ(Lexmoor::menuStatus, "poem");
  EXPECT_TRUE(poem->song()->isPlaying());
  auto bitmap = poem->poemBitmap();
  EXPECT_DOUBLE_EQ(bitmap->y(), 1136 - 220);
  EXPECT_NEAR(bitmap->x(), (640 - bitmap->width()) / 2, 0.5);
  EXPECT_NEAR(bitmap->width(), 590, 1);
  EXPECT_GT(bitmap->height(), 1136);  // a long poem, drawn once
  EXPECT_DOUBLE_EQ(poem->blackLayer()->alpha(), 0.5);
  EXPECT_EQ(poem->getChildAt(2).get(), poem->closeMark().get());

  // Half of the scroll. It runs from y 916 (1136 - 220) until the bitmap has left at the top, at y
  // = -height, so the middle is (916 - height) / 2. The 40 units of tolerance allow for the frame
  // steps.
  advance(65000);
  EXPECT_NEAR(bitmap->y(), (1136 - 220 - bitmap->height()) / 2, 40);
  EXPECT_EQ(dones, 0);
  // Together 130100 ms, just past the end of the scroll.
  advance(65100);
  EXPECT_EQ(dones, 1);
  EXPECT_EQ(poem->numChildren(), 0);
  EXPECT_TRUE(bitmap->bitmapData()->disposed());
  EXPECT_FALSE(poem->song()->channel()->playing());
  EXPECT_EQ(Lexmoor::menuStatus, "poem");  // left for the owner
}

TEST_F(PoemTest, LaterStartsCloseAtOnce) {
  // A stored 2 closes without touching song or menu status; a stored 1 is raised to 2 and still
  // shows. Both leave 2 in the store.
  for (const auto& before : {nlohmann::json::array({2}), nlohmann::json::array({1})}) {
    store(before);
    build();
    dones = 0;
    Lexmoor::menuStatus = "inGame";
    poem->startMe();
    const bool shown = before[0] == 1;  // an older count goes up to 2 and shows once more
    EXPECT_EQ(dones, shown ? 0 : 1) << before;
    EXPECT_EQ(poem->song()->isPlaying(), shown) << before;
    EXPECT_EQ(Lexmoor::menuStatus, shown ? "poem" : "inGame") << before;
    EXPECT_EQ(stored(), nlohmann::json::array({2})) << before;
    stage->removeChild(poem.get());
  }
}

TEST_F(PoemTest, TheCloseMarkStopsTheSongAndSaysDoneOnce) {
  build();
  poem->startMe();
  advance(1000);
  auto mark = poem->closeMark();
  // The mark is tapped through the stage at its centre in global coordinates, so its hit area and
  // listeners are tested too, not only its handler.
  const auto centre = mark->localToGlobal({mark->width() / 2, mark->height() / 2});
  stage->pointerDown(centre.x, centre.y);
  stage->pointerUp(centre.x, centre.y);
  EXPECT_EQ(dones, 1);
  EXPECT_EQ(poem->numChildren(), 0);
  ASSERT_TRUE(poem->song()->channel());
  EXPECT_FALSE(poem->song()->channel()->playing());
  advance(130000);  // the scroll's end finds it closed
  EXPECT_EQ(dones, 1);
}

}  // namespace
}  // namespace lexmoor::test
