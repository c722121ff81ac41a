/*
 * Checks how the calculating window fades in and out, which menu state it leaves and how its art
 * follows the language. show() puts the window on the layer, and advance() moves the scheduler, so
 * fades run on stepped time. close() and close2() both take the window off the display, but only
 * close() sets the state to mainScreen.
 */
#include <gtest/gtest.h>

#include "games/lexmoor/CalcWindow.h"
#include "games/screens/ScreenFixture.h"

namespace lexmoor::test {
namespace {

class CalcWindowTest : public ScreenFixture {
 protected:
  void show() {
    window->setX(320);
    window->setY(568);
    layer->addChild(window);
  }
  std::shared_ptr<CalcWindow> window;
  void SetUp() override {
    ScreenFixture::SetUp();
    window = std::make_shared<CalcWindow>(*sp);
  }
};

TEST_F(CalcWindowTest, ShowingSetsCalculatingAndFadesIn) {
  EXPECT_EQ(window->alpha(), 0);
  show();
  EXPECT_EQ(Lexmoor::menuStatus, "calculating");
  advance(250);
  EXPECT_EQ(window->alpha(), 1);
}

TEST_F(CalcWindowTest, ClosingTwiceLeavesOnceAndKeepsTheState) {
  show();
  advance(250);
  window->close2();
  advance(200);
  window->close2();  // restarts the fade from where it stands
  advance(300);
  // This is 500 ms after the first close2() but only 300 after the second; at 450 after the second
  // the window is gone.
  EXPECT_EQ(window->parent(), layer.get());
  advance(150);
  EXPECT_EQ(window->parent(), nullptr);
  EXPECT_EQ(Lexmoor::menuStatus, "calculating");
  window->close2();  // the window has gone already: only a fade of the detached window
  advance(500);
  EXPECT_EQ(window->parent(), nullptr);
}

TEST_F(CalcWindowTest, CloseHandsBackTheStateEachTime) {
  show();
  window->close();
  advance(450);
  EXPECT_EQ(window->parent(), nullptr);
  EXPECT_EQ(Lexmoor::menuStatus, "mainScreen");
  Lexmoor::menuStatus = "inGame";
  window->close();
  advance(450);
  EXPECT_EQ(Lexmoor::menuStatus, "mainScreen");
}

TEST_F(CalcWindowTest, NewLanguageRedrawsWhileHidden) {
  Settings::chosenLanguage = "ru";
  // The window is not on the layer, so it has to hear the event from the controller without being
  // shown.
  sp->dispatchEvent(Settings::NEW_LANGUAGE);
  EXPECT_TRUE(window->art()->getChildByName("ru")->visible());
  EXPECT_FALSE(window->art()->getChildByName("en")->visible());
  Settings::chosenLanguage = "xx";
  sp->dispatchEvent(Settings::NEW_LANGUAGE);
  for (const auto& code : Settings::interfaceCodes()) EXPECT_FALSE(window->art()->getChildByName(code)->visible());
}

}  // namespace
}  // namespace lexmoor::test
