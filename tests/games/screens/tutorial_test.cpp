/*
 * Checks the two parts of the tutorial art: the explanation laid over the screen and the gesture
 * arm with its swipe hint. Each object takes its form when it is built, the explanation from the
 * screen class and the arm from the chosen language, so the tests set these first and then
 * construct. One test puts both together and compares them pixel by pixel.
 */
#include <gtest/gtest.h>

#include "games/lexmoor/context/Explanation.h"
#include "games/lexmoor/context/GestureArm.h"
#include "games/screens/ScreenFixture.h"
#include "runtime/display/BitmapData.h"

namespace lexmoor::test {
namespace {

class TutorialTest : public ScreenFixture {};

TEST_F(TutorialTest, ExplanationShowsTheFrameOfTheScreenClass) {
  struct Case {
    int height;
    int frame;
  };
  // The frames do not follow the order of the heights: 1067 lies between the other two but uses
  // frame 3.
  for (const Case& c : {Case{1136, 1}, Case{960, 2}, Case{1067, 3}}) {
    useScreenClass(c.height);
    Explanation explanation(*sp);
    EXPECT_EQ(explanation.shownFrame(), c.frame) << c.height;
  }
}

TEST_F(TutorialTest, ATapSlidesTheExplanationAwayThenItSaysSo) {
  auto explanation = std::make_shared<Explanation>(*sp);
  int interactions = 0;
  explanation->addEventListener("interaction", [&](rt::Event&) { ++interactions; });
  layer->addChild(explanation);
  tap(320, 500);
  advance(100);
  // It slides downwards, so y grows from 0 while it is still on the layer.
  EXPECT_GT(explanation->y(), 0);
  // This second tap falls within the slide. If it were heard, the count below would be 2.
  tap(320, 500);  // no longer listening
  advance(150);
  EXPECT_EQ(explanation->parent(), nullptr);
  EXPECT_EQ(interactions, 1);
}

// Under the explanation's backdrop the swipe hint's words must not be covered by the example
// card: wherever a caption's text stands, the explanation shows nothing but its backdrop.
TEST_F(TutorialTest, TheExampleCardLeavesTheSwipeHintsWordsInSight) {
  for (int height : {1136, 960, 1067}) {
    useScreenClass(height);
    Explanation explanation(*sp);
    // Starts fully transparent, so the picture holds only what the explanation draws.
    rt::BitmapData picture(640, height, true, 0);
    picture.draw(explanation);
    // The corner pixel at (2, 2) serves as the colour of the bare backdrop; this needs a corner
    // free of the card and an even backdrop.
    const std::uint32_t backdrop = picture.getPixel32(2, 2);
    for (const auto& code : Settings::interfaceCodes()) {
      SCOPED_TRACE(std::to_string(height) + " " + code);
      Settings::chosenLanguage = code;
      GestureArm arm(*sp);  // stands at the bottom centre
      auto caption = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(arm.art()->getChildByName(code));
      ASSERT_TRUE(caption && caption->getChildByName("hint_txt"));
      rt::Rectangle words = caption->getChildByName("hint_txt")->getBounds(&arm);
      // The bounds are relative to the arm, whose origin is at the bottom centre of the screen.
      // Adding half the width and the full height turns them into picture coordinates, where y
      // counts from the top.
      words.x += sp->width() / 2;
      words.y += height;
      int covered = 0;
      for (int y = static_cast<int>(words.y); y < words.bottom(); ++y)
        for (int x = static_cast<int>(words.x); x < words.right(); ++x) covered += picture.getPixel32(x, y) != backdrop;
      EXPECT_EQ(covered, 0);
    }
  }
}

TEST_F(TutorialTest, GestureArmShowsTheHintOfTheLanguageOrNone) {
  // "xx" matches no interface code, so all captions have to be hidden for it.
  for (const char* language : {"pt", "de", "xx"}) {
    Settings::chosenLanguage = language;
    GestureArm arm(*sp);
    for (const auto& code : Settings::interfaceCodes())
      EXPECT_EQ(arm.art()->getChildByName(code)->visible(), code == language) << language << " " << code;
  }
}

}  // namespace
}  // namespace lexmoor::test
