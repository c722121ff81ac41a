#include <gtest/gtest.h>

#include "games/lexmoor/context/Explanation.h"
#include "games/lexmoor/context/GestureArm.h"
#include "games/screens/ScreenFixture.h"

namespace lexmoor::test {
namespace {

class TutorialTest : public ScreenFixture {};

TEST_F(TutorialTest, ExplanationShowsTheFrameOfTheScreenClass) {
  struct Case {
    int height;
    int frame;
  };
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
  EXPECT_GT(explanation->y(), 0);
  tap(320, 500);  // no longer listening
  advance(150);
  EXPECT_EQ(explanation->parent(), nullptr);
  EXPECT_EQ(interactions, 1);
}

TEST_F(TutorialTest, GestureArmShowsTheHintOfTheLanguageOrNone) {
  for (const char* language : {"pt", "de", "xx"}) {
    Settings::chosenLanguage = language;
    GestureArm arm(*sp);
    for (const auto& code : Settings::interfaceCodes())
      EXPECT_EQ(arm.art()->getChildByName(code)->visible(), code == language) << language << " " << code;
  }
}

}  // namespace
}  // namespace lexmoor::test
