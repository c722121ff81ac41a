/*
 * Exercises the single-page high-score dialog and the clear menu that opens over the paged one.
 * Both run on a constructed controller whose score server is a double, and both report where they
 * are through the static Lexmoor::menuStatus, which the tests also set to imitate another screen.
 * Opening, closing and button effects take time, so the clock is advanced after each action before
 * the result is checked.
 */
#include <gtest/gtest.h>

#include "common/ui/buttons/ContextClear.h"
#include "common/ui/buttons/SubmitButton.h"
#include "common/ui/buttons/TapButton.h"
#include "doubles/NetworkPump.h"
#include "doubles/ScoreServerDouble.h"
#include "facebookScore/ScoreServerSetup.h"
#include "facebookScore/HighScore.h"
#include "facebookScore/NewHighScore.h"
#include "facebookScore/RegHighScore.h"
#include "games/lexmoor/context/HighscoreContextMenu.h"
#include "games/screens/ScreenFixture.h"
#include "runtime/config/Config.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/net/UrlCoding.h"
#include "runtime/text/TextField.h"

namespace lexmoor::test {
namespace {
using json = nlohmann::json;

// The controller on the display with its first puzzle waiting, the score server a double.
class ScoreScreens : public ScreenFixture {
 protected:
  // The keys and answers are set up before construction, which already sends requests. The
  // single-page dialog reads its list through "readscore?", whose requests the double deciphers
  // with a key of their own.
  void SetUp() override {
    rt::Config::instance().resetToBuiltIns();
    constructController = false;
    ScreenFixture::SetUp();
    useScoreDouble(server);
    server.setKey("readscore?", RequestEncoding::key_getScores());
    sp->construct();
    layer->addChild(sp);
    advance(3000);
  }
  void TearDown() override {
    ScreenFixture::TearDown();
    rt::Config::instance().resetToBuiltIns();
  }
  // Sends the button's own event directly, so no touch position or hit test is involved.
  static void press(const std::shared_ptr<TapButton>& button) { button->dispatchEvent(TapButton::INTERACTION); }
  ScoreServerDouble server;
};

// A closing menu puts the status back to "highScore" only if it is still the menu's own; a status
// set by another screen in the meantime stays. Pressing clear closes the menu and leaves the one
// stored result alone.
TEST_F(ScoreScreens, TheClearMenuClosesBackToTheHighScoresAndClearsNothing) {
  sp->highScore()->page(0).add("Kim", 900, 3, 12);
  sp->showHighScore();
  advance(300);
  struct Case {
    const char* name;
    const char* otherState;  // set by another screen before the menu has gone, or none
    const char* after;
  };
  const Case cases[] = {{"clear", nullptr, "highScore"}, {"another screen", "settings", "settings"}};
  for (const Case& c : cases) {
    Lexmoor::menuStatus = "highScore";
    auto menu = std::make_shared<HighscoreContextMenu>(*sp);
    menu->setX(320);
    sp->addChild(menu);
    advance(300);
    EXPECT_EQ(Lexmoor::menuStatus, "highscoreContext") << c.name;
    stage->keyDown(rt::TextEditKeys::LEFT);
    EXPECT_TRUE(menu->stage()) << "the left arrow does nothing here";
    press(menu->clearButton());
    if (c.otherState) Lexmoor::menuStatus = c.otherState;
    advance(500);
    EXPECT_FALSE(menu->stage()) << c.name;
    EXPECT_EQ(Lexmoor::menuStatus, c.after) << c.name;
  }
  EXPECT_EQ(stage->focus(), sp->highScore());
  EXPECT_EQ(sp->highScore()->page(0).list.size(), 1u) << "nothing was cleared";

  // The menu lies over the open high scores, so a back key that reached them too would close them
  // and leave "mainScreen" as the status.
  Lexmoor::menuStatus = "highScore";
  auto menu = std::make_shared<HighscoreContextMenu>(*sp);
  sp->addChild(menu);
  advance(300);
  stage->keyDown(rt::Keyboard::BACK);
  advance(500);
  EXPECT_FALSE(menu->stage()) << "the back key closes it";
  EXPECT_EQ(Lexmoor::menuStatus, "highScore") << "and is not seen by the high scores beneath";
}

TEST_F(ScoreScreens, TheSinglePageDialogShowsItsListAndTheOwnLineOnline) {
  json stored = json::array();
  // The stored scores run from 2000 down to 1851, so the new score of 500 is the lowest of all.
  // Adding it keeps the best hundred and the new entry, which makes 101.
  for (int i = 0; i < 150; ++i) {
    std::string name = "p";
    name += std::to_string(i);
    stored.push_back(json::array({name, 2000 - i, 3, 10.0}));
  }
  store("lexmoorVantorHard", stored);
  // The answer has 30 entries and puts the player at position 25, further down than the dialog's
  // lines reach, and entry 2 comes without a name.
  std::string answer = "cant=30&position=25";
  for (int i = 0; i < 30; ++i) {
    const std::string n = std::to_string(i);
    answer += "&name" + n + "=" + (i == 2 ? std::string() : "g" + n) + "&score" + n + "=" + std::to_string(5000 - i) +
              "&time" + n + "=9.5&ip" + n + "=fr";
  }
  server.answer("readscore?", answer);
  server.answer("writeresults?", "name=me&score=500&time=20");
  auto dialog = std::make_shared<HighScore>(*sp, "Hard");
  EXPECT_EQ(dialog->list.size(), 150u) << "a stored list is taken as it is";
  dialog->add("me", 500, 4, 20);
  EXPECT_EQ(dialog->list.size(), 101u) << "and trimmed like the pages' lists when a result comes";
  layer->addChild(dialog);
  ASSERT_TRUE(pumpUntil([&] { return dialog->onlineList.is_array() && dialog->requestsInFlight() == 0; }));
  advance(600);
  EXPECT_EQ(Lexmoor::menuStatus, "highScore");
  EXPECT_FALSE(dialog->online) << "it opens on Local";
  EXPECT_FALSE(dialog->onlineButton->isDeactivated());
  press(dialog->onlineButton);
  EXPECT_TRUE(dialog->banner->visible());
  // Index 12 is the last line, so the player's entry takes that place although the position is 25.
  EXPECT_EQ(dialog->onlineList[12][0], "me") << "the last line carries the own entry";
  EXPECT_EQ(dialog->onlineList[2][0], "") << "an entry without a name leaves its line empty";

  int closed = 0;
  dialog->addEventListener(HighScore::HISCORE_DONE, [&](rt::Event&) { ++closed; });
  // The key edges come in reverse order, up before down; the dialog must still report its closing
  // only once.
  stage->keyUp(rt::Keyboard::BACK);
  stage->keyDown(rt::Keyboard::BACK);
  advance(600);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Lexmoor::menuStatus, "mainScreen");
  dialog->dispose();
}

}  // namespace
}  // namespace lexmoor::test
