/*
 * Checks the overlay that covers the puzzle with a blurred picture and a button until the player
 * taps. show() hands the puzzle to recreate() before it adds the overlay to the layer; the tap
 * starts a short transition that ends in the tutorial the first time and in play later, as the
 * stored contextFirst14 state decides. The remaining tests look at single parts: the social
 * buttons, the place of the label and isWait().
 */
#include <gtest/gtest.h>

#include "common/UiFixture.h"
#include "common/ui/buttons/FacebookLDark.h"
#include "common/ui/buttons/FacebookLight.h"
#include "common/ui/buttons/TwitterDark.h"
#include "common/ui/buttons/TwitterLight.h"
#include "games/lexmoor/over/MainMenuButton.h"
#include "games/lexmoor/over/OverBlur.h"
#include "games/screens/ScreenFixture.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"

namespace lexmoor::test {
namespace {

class OverBlurTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // Takes the place of the controller's fader and starts hidden, so a test can see whether the
    // transition showed it.
    dimmer = std::make_shared<rt::Sprite>();
    dimmer->setVisible(false);
    sp->fader = dimmer;
    puzzle = std::make_shared<rt::Shape>();
    // One flat colour over the whole area: blurring leaves it unchanged away from the edges, so a
    // pixel in the middle can be compared exactly.
    puzzle->graphics().beginFill(0xff0000);
    puzzle->graphics().drawRect(0, 0, 640, 1136);
    puzzle->graphics().endFill();
    overlay = std::make_shared<OverBlur>(*sp);
  }
  void TearDown() override {
    overlay.reset();
    ScreenFixture::TearDown();
  }
  void show(int type = 0) {
    overlay->recreate(puzzle, type, true);
    layer->addChild(overlay);
  }
  // Uses the button's own coordinates as stage coordinates, which holds while the overlay and the
  // layer stand at the origin.
  void tapButton() {
    auto button = overlay->lastButt();
    tap(button->x() + button->width() / 2, button->y() + 80);
  }

  std::shared_ptr<rt::Sprite> dimmer;
  std::shared_ptr<rt::Shape> puzzle;
  std::shared_ptr<OverBlur> overlay;
};

TEST_F(OverBlurTest, ShowingBlursThePuzzleAndWaitsForTheTap) {
  show();
  EXPECT_EQ(Lexmoor::menuStatus, "overblur");
  ASSERT_TRUE(overlay->lastButt());
  EXPECT_EQ(overlay->getChildAt(0)->name(), "");  // the picture lies lowest
  auto* picture = dynamic_cast<rt::Bitmap*>(overlay->getChildAt(0).get());
  ASSERT_NE(picture, nullptr);
  // The mask drops the alpha byte, so only the colour is compared.
  EXPECT_EQ(picture->bitmapData()->getPixel32(320, 568) & 0xFFFFFF, 0xFF0000u);
  EXPECT_TRUE(overlay->socLight()->visible());
}

TEST_F(OverBlurTest, FirstTapOfAnInstallationLeadsIntoTheTutorial) {
  show();
  tapButton();
  advance(150);
  EXPECT_TRUE(dimmer->visible());
  EXPECT_DOUBLE_EQ(dimmer->alpha(), 0.7);
  advance(100);
  EXPECT_EQ(overlay->parent(), nullptr);
  EXPECT_NE(Lexmoor::menuStatus, "inGame");  // the tutorial ends in play, not the overlay
  EXPECT_EQ(storedState("contextFirst14"), nlohmann::json::array({true}));
}

TEST_F(OverBlurTest, LaterTapsGoStraightIntoPlay) {
  // Stores what the first tap of an installation would have left, so this tap skips the tutorial.
  store("contextFirst14", nlohmann::json::array({true}));
  show(1);
  tapButton();
  advance(100);
  EXPECT_EQ(overlay->parent(), layer.get());  // still black
  advance(150);
  EXPECT_EQ(overlay->parent(), nullptr);
  EXPECT_EQ(Lexmoor::menuStatus, "inGame");
  EXPECT_FALSE(dimmer->visible());
}

TEST_F(OverBlurTest, TwoQuickTapsStartTheTransitionOnce) {
  store("contextFirst14", nlohmann::json::array({true}));
  show();
  // Fetched before the first tap, so that the second one aims at the same place.
  auto button = overlay->lastButt();
  tapButton();
  advance(40);
  tap(button->x() + button->width() / 2, button->y() + 80);
  advance(200);
  EXPECT_EQ(overlay->parent(), nullptr);
  // No fader is left in the overlay, as one would be if the second tap had begun a transition of
  // its own.
  EXPECT_FALSE(overlay->contains(overlay->fader().get()));
}

TEST_F(OverBlurTest, EveryShowingBuildsAFreshButton) {
  store("contextFirst14", nlohmann::json::array({true}));
  show();
  // Holding the first button keeps it alive: the new one cannot reuse its address, and its
  // children can still be counted after disposal.
  auto first = overlay->lastButt();
  tapButton();
  advance(300);
  show(1);
  EXPECT_NE(overlay->lastButt(), first);
  EXPECT_TRUE(overlay->lastButt()->visible());
  EXPECT_EQ(first->numChildren(), 0);  // disposed
}

// The first child of a bar that is a T.
template <typename T>
std::shared_ptr<T> barButton(const rt::MovieClip& bar) {
  for (const auto& child : bar.children())
    if (auto button = std::dynamic_pointer_cast<T>(child)) return button;
  return nullptr;
}

TEST_F(OverBlurTest, ThePageAndProfileButtonsAreOverlayButtonsWithTheirTapSound) {
  auto counter = std::make_shared<CountingSound>();
  const auto before = AudioDialog::tapSound3;
  // The tap sound is static and shared by the buttons, so it is swapped for a counter here and put
  // back at the end.
  AudioDialog::tapSound3 = counter;
  const std::shared_ptr<ResultButton> buttons[] = {
      barButton<FacebookLight>(*overlay->socLight()), barButton<TwitterLight>(*overlay->socLight()),
      barButton<FacebookLDark>(*overlay->socDark()), barButton<TwitterDark>(*overlay->socDark())};
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    ASSERT_TRUE(buttons[i]) << "button " << i;
    EXPECT_FALSE(buttons[i]->bitmapMode()) << "button " << i;
    buttons[i]->over();
    // The count runs on over the buttons, 1 to 4, so each must play the sound exactly once.
    EXPECT_EQ(counter->plays, static_cast<int>(i) + 1) << "button " << i;
    buttons[i]->out();
  }
  AudioDialog::tapSound3 = before;
}

// The middle of the ink of a label's first letter, in the button's units.
double firstLetterMiddle(const MainMenuButton& button) {
  // Scans the leftmost 40 columns for pixels that are not fully transparent and keeps the first
  // and last row with one. With ink in rows 20 to 59 and the bitmap at y 57, the middle is 57 + 80
  // / 2 = 97.
  const auto& bitmap = *button.textBitmap();
  const auto& pixels = *bitmap.bitmapData();
  int top = -1, bottom = -1;
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < 40; ++x)
      if (pixels.getPixel32(x, y) >> 24) {
        if (top < 0) top = y;
        bottom = y;
        // One inked pixel settles the row, so the rest of it is skipped.
        break;
      }
  return bitmap.y() + (top + bottom + 1) / 2.0;
}

TEST_F(OverBlurTest, EveryLabelStandsInTheMiddleOfItsPlate) {
  struct Case {
    const char* language;
    const char* text;
  };
  // Each label starts with a capital, so descenders further on, as in "Продолжить", do not shift
  // the measured middle.
  const Case cases[] = {{"en", "Start"}, {"de", "Fortsetzen"}, {"ru", "Начать"}, {"ru", "Продолжить"}};
  for (const Case& c : cases) {
    Settings::chosenLanguage = c.language;
    MainMenuButton button(c.text, 0);
    ASSERT_TRUE(button.textBitmap()) << c.text;
    EXPECT_NEAR(firstLetterMiddle(button), 97, 4) << c.text;
    EXPECT_EQ(button.buttonHeight(), 130);
    EXPECT_LE(button.textBitmap()->bitmapData()->width(), 700) << c.text;
  }
}

TEST_F(OverBlurTest, IsWaitReadsOnlyABooleanTrue) {
  struct Case {
    nlohmann::json stored;
    bool wait;
  };
  // The text "true" and the number 1 do not count; null stands for no stored state.
  const Case cases[] = {{nullptr, false}, {true, true}, {false, false}, {"true", false}, {1, false}};
  for (const Case& c : cases) {
    auto object = rt::SharedObject::getLocal("firstOver9");
    // Starts each case from empty data, so the null case really finds no state.
    object->data = nlohmann::json::object();
    if (!c.stored.is_null()) object->data["state"] = c.stored;
    EXPECT_EQ(overlay->isWait(), c.wait) << c.stored.dump();
  }
}

}  // namespace
}  // namespace lexmoor::test
