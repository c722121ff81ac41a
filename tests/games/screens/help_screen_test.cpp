/*
 * Checks how the help screen closes, where its back button stands and which language page shows.
 * The back button starts a fade, at whose end the screen leaves the layer, DONE_HELP is sent and
 * the menu state becomes mainScreen. The language is set before a screen is built, because the
 * page is chosen by then.
 */
#include <gtest/gtest.h>

#include "common/ui/buttons/BackButton.h"
#include "common/ui/buttons/TapButton.h"
#include "games/lexmoor/info/HelpScreen.h"
#include "games/screens/ScreenFixture.h"
#include "runtime/display/Bitmap.h"

namespace lexmoor::test {
namespace {

class HelpScreenTest : public ScreenFixture {};

TEST_F(HelpScreenTest, ASecondBackTapDuringTheFadeStillClosesOnce) {
  auto help = std::make_shared<HelpScreen>(*sp);
  int done = 0;
  help->addEventListener(HelpScreen::DONE_HELP, [&](rt::Event&) { ++done; });
  help->setX(320);
  help->setY(568);
  layer->addChild(help);
  EXPECT_EQ(Lexmoor::menuStatus, "helpScreen");
  advance(600);
  EXPECT_EQ(help->alpha(), 1);

  help->backButton()->dispatchEvent(TapButton::INTERACTION);
  advance(200);
  help->backButton()->dispatchEvent(TapButton::INTERACTION);
  advance(300);
  EXPECT_EQ(help->parent(), layer.get());  // the second tap restarted the fade
  advance(200);
  EXPECT_EQ(help->parent(), nullptr);
  // If the first fade had also run to its end, this count would be 2.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Lexmoor::menuStatus, "mainScreen");
  help->dispose();
  EXPECT_EQ(help->numChildren(), 0);
}

TEST_F(HelpScreenTest, BackButtonStandsJustBelowTheTopOfThePage) {
  auto help = std::make_shared<HelpScreen>(*sp);
  ASSERT_TRUE(help->backButton());
  EXPECT_DOUBLE_EQ(help->backButton()->y(), help->flattened()->y() + 24);
  EXPECT_DOUBLE_EQ(help->backButton()->scaleX(), 1.3);
  // The last child is drawn on top, so the page cannot cover the button.
  EXPECT_EQ(help->getChildAt(help->numChildren() - 1), help->backButton());
}

TEST_F(HelpScreenTest, ShowsThePageOfTheLanguageOrNone) {
  struct Case {
    const char* language;
    const char* shown;
  };
  // An empty shown matches no code, so for "xx" every page must be hidden.
  for (const Case& c : {Case{"it", "it"}, Case{"ru", "ru"}, Case{"xx", ""}}) {
    Settings::chosenLanguage = c.language;
    HelpScreen help(*sp);
    for (const auto& code : Settings::interfaceCodes())
      EXPECT_EQ(help.art()->getChildByName(code)->visible(), code == c.shown) << c.language << " " << code;
  }
}

}  // namespace
}  // namespace lexmoor::test
