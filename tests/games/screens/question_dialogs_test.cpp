/*
 * Opens the yes/no dialogs for rating and for a new game, and follows an answer through to its
 * effects. A press reaches the button as an interaction event, the dialog closes over some 450 ms,
 * and at the end it leaves its parent, raises RATE_DONE and may set the menu status. The rating
 * flag lives in a static that initCheck fills from the store, so the rating tests call initCheck
 * before they read it. The last test measures the texts of the interface languages against the
 * fields in the art.
 */
#include <gtest/gtest.h>

#include "common/ui/buttons/SubmitButton.h"
#include "common/ui/buttons/TapButton.h"
#include "games/lexmoor/NewGameScreen.h"
#include "games/lexmoor/RateScreen.h"
#include "games/screens/ScreenFixture.h"
#include "runtime/config/Config.h"
#include "runtime/text/TextField.h"

namespace lexmoor::test {
namespace {

class QuestionDialogsTest : public ScreenFixture {
 protected:
  // Works for both dialogs because they share the events of QuestionDialog. The dialog is placed
  // in the middle of a 640 by 1136 screen, and 600 ms pass so that a press comes after the
  // opening.
  template <typename Dialog>
  std::shared_ptr<Dialog> show() {
    auto dialog = std::make_shared<Dialog>(*sp);
    dialog->addEventListener(QuestionDialog::RATE_DONE, [this](rt::Event&) { ++rateDone; });
    dialog->setScaleX(1.3);
    dialog->setScaleY(1.3);
    dialog->setX(320);
    dialog->setY(568);
    layer->addChild(dialog);
    advance(600);
    return dialog;
  }
  // Sends the event straight to the button, so these tests do not depend on where the button
  // stands or on its hit area.
  static void press(const std::shared_ptr<SubmitButton>& button) { button->dispatchEvent(TapButton::INTERACTION); }
  int rateDone = 0;
};

TEST_F(QuestionDialogsTest, RatingFlagReadsForgivingly) {
  struct Case {
    nlohmann::json stored;
    bool rated;
  };
  // Only an array whose first entry is the boolean true counts as rated. The text "true", a bare
  // true and an object are read as not rated instead of raising an error.
  const Case cases[] = {{nullptr, false},
                        {nlohmann::json::array(), false},
                        {nlohmann::json::array({true}), true},
                        {nlohmann::json::array({false}), false},
                        {nlohmann::json::array({"true"}), false},
                        {true, false},
                        {nlohmann::json::object({{"rated", true}}), false}};
  for (const Case& c : cases) {
    auto object = rt::SharedObject::getLocal("isRating");
    object->data = nlohmann::json::object();
    // A null case leaves the "state" key out altogether, which stands for a store that was never
    // written.
    if (!c.stored.is_null()) object->data["state"] = c.stored;
    RateScreen::initCheck();
    EXPECT_EQ(RateScreen::isRated(), c.rated) << c.stored.dump();
  }
}

TEST_F(QuestionDialogsTest, RateOpensTheStoreAndIsRememberedForGood) {
  RateScreen::initCheck();
  auto dialog = show<RateScreen>();
  EXPECT_EQ(Lexmoor::menuStatus, "rateScreen");
  press(dialog->saveButton());
  EXPECT_TRUE(RateScreen::isRated());
  ASSERT_EQ(browser.launched.size(), 1u);
  // The page address is the last argument of the recorded launch, whatever comes before it.
  EXPECT_EQ(browser.launched[0].back(), rt::Config::instance().get("ratingPage"));
  advance(450);
  EXPECT_EQ(dialog->parent(), nullptr);
  EXPECT_EQ(rateDone, 1);
  EXPECT_EQ(Lexmoor::menuStatus, "mainScreen");
  EXPECT_EQ(storedState("isRating"), nlohmann::json::array({true}));
  // Reads the flag again from the store, which shows that it was written and not just kept in the
  // static.
  RateScreen::initCheck();
  EXPECT_TRUE(RateScreen::isRated());
}

TEST_F(QuestionDialogsTest, CancelLeavesTheGameUnrated) {
  RateScreen::initCheck();
  auto dialog = show<RateScreen>();
  press(dialog->playButton());
  advance(450);
  EXPECT_EQ(rateDone, 1);
  EXPECT_FALSE(RateScreen::isRated());
  EXPECT_TRUE(browser.launched.empty());
  // Cancelling writes nothing at all, not even a false, so the store still looks untouched.
  EXPECT_TRUE(storedState("isRating").is_null());
}

TEST_F(QuestionDialogsTest, NoReturnsToThePuzzleOnlyFromItsOwnState) {
  auto dialog = show<NewGameScreen>();
  EXPECT_EQ(Lexmoor::menuStatus, "newgameScreen");
  press(dialog->playButton());
  advance(450);
  EXPECT_EQ(Lexmoor::menuStatus, "mainScreen");

  auto second = show<NewGameScreen>();
  press(second->playButton());
  // The status changes while the dialog is still closing. The end of the closing may set
  // "mainScreen" only if the status is still the dialog's own; otherwise it would overwrite what
  // the game has moved on to.
  Lexmoor::menuStatus = "calculating";
  advance(450);
  EXPECT_EQ(Lexmoor::menuStatus, "calculating");
  EXPECT_EQ(rateDone, 2);
}

TEST_F(QuestionDialogsTest, TextsOfEveryLanguageAreSetIntoTheArt) {
  for (const auto& code : Settings::interfaceCodes()) {
    // The language is set before the dialogs are built, so that their constructors find it.
    Settings::chosenLanguage = code;
    NewGameScreen newGame(*sp);
    RateScreen rate(*sp);
    for (QuestionDialog* dialog : {static_cast<QuestionDialog*>(&newGame), static_cast<QuestionDialog*>(&rate)}) {
      auto title = std::dynamic_pointer_cast<rt::TextField>(dialog->art()->getChildByName("title_txt"));
      auto text = std::dynamic_pointer_cast<rt::TextField>(dialog->art()->getChildByName("text_txt"));
      ASSERT_TRUE(title && text);
      // A title still reading "Title" would mean that the art's own text was never replaced.
      EXPECT_NE(title->text(), "Title") << code;
      // The title is checked by width, as a single line, and the body by height, since it may
      // wrap.
      EXPECT_LE(title->textWidth(), title->fieldWidth()) << code << " " << title->text();
      EXPECT_LE(text->textHeight(), text->fieldHeight()) << code << " " << text->text();
    }
  }
}

}  // namespace
}  // namespace lexmoor::test
