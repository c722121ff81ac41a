/*
 * Runs one set of pointer tests over six button families and then checks what is special to single
 * classes. Each family names a factory and the counter that stands in for its tap sound, so a test
 * can tell that the right sound played and, through allPlays(), that no other did. Buttons sit on
 * the fixture's stage and get real pointer events; INTERACTION events are counted by a listener.
 * Looks switch at once, while the fades of deactivate(), activate() and hide() need time to be
 * advanced before alpha or visibility is read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiFixture.h"
#include "common/ui/buttons/AltButton.h"
#include "common/ui/buttons/BackButton.h"
#include "common/ui/buttons/BaseButton.h"
#include "common/ui/buttons/DefaultButton.h"
#include "common/ui/buttons/NewButton.h"
#include "common/ui/buttons/SettingsText.h"
#include "common/ui/buttons/SubmitButton.h"
#include "common/ui/buttons/TwitterDark.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/text/TextField.h"

namespace lexmoor::test {
namespace {

// One row of the parameter table. The name becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct Family {
  std::string name;
  // A factory and not a finished button, because the table is built when the tests are registered,
  // before a fixture has set up the runtime and replaced the tap sounds.
  std::function<std::shared_ptr<TapButton>()> make;
  // Which shared tap sound the family plays.
  std::shared_ptr<CountingSound> UiFixture::*sound;
};
// Found by gtest through the namespace of Family; without it a failure would print the raw bytes
// of the struct.
void PrintTo(const Family& c, std::ostream* os) { *os << c.name; }

std::vector<Family> families() {
  return {
      {"TextButton", [] { return std::make_shared<SubmitButton>(); }, &UiFixture::tap1},
      {"OverlayButton", [] { return std::make_shared<BackButton>(); }, &UiFixture::tap3},
      {"SocialButton", [] { return std::make_shared<TwitterDark>(); }, &UiFixture::tap3},
      {"DefaultButton", [] { return std::make_shared<DefaultButton>(rt::Symbols::create("BackButton")); },
       &UiFixture::tap3},
      {"NewButton", [] { return std::make_shared<NewButton>(); }, &UiFixture::tap1},
      {"AltButton", [] { return std::make_shared<AltButton>(); }, &UiFixture::tap2},
  };
}

// Puts a fresh button of the current family on the stage for each test. Six tests times six
// families give 36 runs.
class ButtonTest : public UiFixture, public ::testing::WithParamInterface<Family> {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    button = GetParam().make();
    button->setX(100);
    button->setY(100);
    stage->addChild(button);
    button->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { ++interactions; });
    // Bounds are taken in stage coordinates after the button is placed, since its art need not
    // start at its origin.
    auto box = button->getBounds(stage.get());
    cx = box.x + box.width / 2;
    cy = box.y + box.height / 2;
  }
  // The table holds a pointer to a member, because the counters belong to a fixture that does not
  // exist yet when the table is built. Here it is resolved against the running test.
  int plays() { return ((*this).*(GetParam().sound))->plays; }
  bool isTextButton() const { return std::dynamic_pointer_cast<ResultButton>(button) != nullptr; }

  std::shared_ptr<TapButton> button;
  int interactions = 0;
  double cx = 0, cy = 0;
};

TEST_P(ButtonTest, ATapPlaysItsSoundOnceShowsThePressedLookAndSaysInteraction) {
  stage->pointerDown(cx, cy);
  EXPECT_TRUE(button->showsPressedLook());
  stage->pointerUp(cx, cy);
  EXPECT_FALSE(button->showsPressedLook());
  EXPECT_EQ(plays(), 1);  // over and down both arrive at a press; the sound plays once
  EXPECT_EQ(allPlays(), 1);
  EXPECT_EQ(interactions, 1);
}

TEST_P(ButtonTest, HoveringWithoutAPressDoesNothing) {
  stage->pointerMove(cx, cy);
  stage->pointerMove(cx + 2, cy + 2);
  EXPECT_EQ(allPlays(), 0);
  EXPECT_FALSE(button->showsPressedLook());
  EXPECT_EQ(interactions, 0);
}

TEST_P(ButtonTest, ReleasingOutsideClearsTheLookWithoutInteraction) {
  stage->pointerDown(cx, cy);
  // The finger leaves before it lifts, so the release lands on empty stage and must not count as a
  // tap.
  stage->pointerMove(600, 1100);
  stage->pointerUp(600, 1100);
  EXPECT_FALSE(button->showsPressedLook());
  EXPECT_FALSE(button->isOver());
  EXPECT_EQ(interactions, 0);
}

TEST_P(ButtonTest, DeactivatedShowsNoLookAndSaysNothing) {
  button->deactivate();
  // Deactivating dims the button over time; 0.37 is where its alpha comes to rest.
  advance(300);
  EXPECT_NEAR(button->alpha(), 0.37, 1e-9);
  stage->pointerDown(cx, cy);
  EXPECT_FALSE(button->showsPressedLook());
  stage->pointerUp(cx, cy);
  EXPECT_EQ(interactions, 0);
  // Text buttons still click under the finger; the other families stay silent.
  EXPECT_EQ(plays(), isTextButton() ? 1 : 0);
}

TEST_P(ButtonTest, DeactivateUnderTheFingerDropsTheLookAtOnce) {
  stage->pointerDown(cx, cy);
  // No time is advanced before the check: the pressed look has to go with the call itself and not
  // with the fade.
  button->deactivate();
  EXPECT_FALSE(button->showsPressedLook());
}

TEST_P(ButtonTest, HideThenActivateStaysInvisible) {
  button->hide();
  advance(300);
  EXPECT_FALSE(button->visible());
  // activate() restores alpha to 1 but leaves visible as hide() set it, so a hidden button does
  // not come back by being activated.
  button->activate();
  advance(300);
  EXPECT_DOUBLE_EQ(button->alpha(), 1);
  EXPECT_FALSE(button->visible());
}

INSTANTIATE_TEST_SUITE_P(Families, ButtonTest, ::testing::ValuesIn(families()),
                         [](const auto& info) { return info.param.name; });

class PressButtonTest : public UiFixture {};

TEST_F(PressButtonTest, ActivatedUnderTheFingerShowsThePressedLookAgainWithItsSound) {
  auto button = std::make_shared<NewButton>();
  stage->addChild(button);
  auto box = button->getBounds(stage.get());
  stage->pointerDown(box.x + 10, box.y + 10);
  button->deactivate();
  // The mark is what lets activate() know that a finger is still down there and bring the pressed
  // look back.
  ASSERT_TRUE(button->isOver());  // a release from code keeps the finger's mark
  button->activate();
  EXPECT_TRUE(button->showsPressedLook());
  // One play for the press and one for the look shown again on activation.
  EXPECT_EQ(tap1->plays, 2);
}

TEST_F(PressButtonTest, NewButtonShowsItsIconBlueVariantAndCross) {
  NewButton button;
  button.setConfiguration(true, NewButton::LastScores);
  EXPECT_EQ(button.art()->currentFrame(), 2);
  EXPECT_EQ(button.icon()->currentFrame(), 8);
  // The cross is a named child of the icon's current frame, so it is looked up only after
  // setConfiguration has chosen that frame.
  auto cross = button.icon()->getChildByName("canc_mc");
  ASSERT_TRUE(cross);
  EXPECT_FALSE(cross->visible());
  button.canc(true);
  EXPECT_TRUE(cross->visible());
}

TEST_F(PressButtonTest, StatusLineIsReplacedAndRemoved) {
  AltButton button;
  button.setErrorMessage("No connection");
  EXPECT_TRUE(button.isError());
  // The count with one status line is the measure: a second message must take the place of the
  // first and not stack on it.
  int children = button.numChildren();
  button.setErrorMessage("Permission missing");
  EXPECT_EQ(button.numChildren(), children);
  button.setErrorMessage(std::nullopt);
  EXPECT_FALSE(button.isError());
  button.setErrorMessage("");  // nothing to draw: no status, no crash
  EXPECT_FALSE(button.isError());
}

class ResultButtonTest : public UiFixture {};

TEST_F(ResultButtonTest, TextGoesIntoBothLooksAndNowhereWithoutAField) {
  SubmitButton text;
  // A revision that has grown shows that a bitmap was drawn again. Both looks carry the text, so
  // both have to change, or the old word would appear while the button is pressed.
  auto normal = text.normalBitmap()->bitmapData()->revision();
  auto pressed = text.pressedBitmap()->bitmapData()->revision();
  text.mytext("Yes");
  EXPECT_EQ(text.textField()->text(), "Yes");
  EXPECT_GT(text.normalBitmap()->bitmapData()->revision(), normal);
  EXPECT_GT(text.pressedBitmap()->bitmapData()->revision(), pressed);

  BackButton overlay;
  // Without a text field mytext() must do nothing, which includes adding no child to the art.
  int children = overlay.art()->numChildren();
  overlay.mytext("Yes");
  EXPECT_EQ(overlay.textField(), nullptr);
  EXPECT_EQ(overlay.art()->numChildren(), children);
}

// Chooser rows take no pointer input of their own: their list presses and clicks them.
TEST_F(ResultButtonTest, ChooserRowIsDrivenByItsListOnly) {
  auto row = std::make_shared<SettingsText>();
  stage->addChild(row);
  row->mytext("Animals");
  EXPECT_EQ(row->textField()->text(), "Animals");
  auto box = row->getBounds(stage.get());
  stage->pointerDown(box.x + box.width / 2, box.y + box.height / 2);
  stage->pointerUp(box.x + box.width / 2, box.y + box.height / 2);
  EXPECT_EQ(tap1->plays, 0);
}

TEST_F(ResultButtonTest, OverlayItemsWithAltSoundPlayTheMenuClick) {
  BackButton item;
  item.altSound = true;
  // Calling over() directly is enough to trigger the sound; altSound moves it from tap3 to the
  // menu's counter.
  item.over();
  EXPECT_EQ(tapContext->plays, 1);
  EXPECT_EQ(tap3->plays, 0);
}

TEST_F(ResultButtonTest, DisposeFreesTheLooksAndStopsListening) {
  auto button = std::make_shared<SubmitButton>();
  stage->addChild(button);
  // Held separately so that the pixel data can still be asked about after dispose() has taken the
  // bitmaps away.
  auto data = button->normalBitmap()->bitmapData();
  int interactions = 0;
  button->addEventListener(TapButton::INTERACTION, [&](rt::Event&) { ++interactions; });
  button->dispose();
  EXPECT_TRUE(data->disposed());
  EXPECT_EQ(button->numChildren(), 0);
  // The button object is still alive, so this tap checks that nothing is left there to react.
  stage->pointerDown(150, 30);
  stage->pointerUp(150, 30);
  EXPECT_EQ(interactions, 0);
  EXPECT_EQ(allPlays(), 0);
}

class BaseButtonTest : public UiFixture {};

TEST_F(BaseButtonTest, TakingTheSameThemeClipAgainDoesNotRedraw) {
  BaseButton button;
  // The same clip object is passed twice below. An equal bitmap pointer and an unchanged revision
  // together show that the second call neither replaced nor redrew the look.
  auto theme = rt::Symbols::create("beachiphone4menu");
  button.takeSprite(theme);
  auto normal = button.normalBitmap();
  auto revision = normal->bitmapData()->revision();
  button.takeSprite(theme);
  EXPECT_EQ(button.normalBitmap(), normal);
  EXPECT_EQ(normal->bitmapData()->revision(), revision);

  // Keeps the old pixels reachable, since a different clip brings a new bitmap and has to release
  // the data of the one before.
  auto oldData = normal->bitmapData();
  button.takeSprite(rt::Symbols::create("beachiphone4hint"));
  EXPECT_NE(button.normalBitmap(), normal);
  EXPECT_TRUE(oldData->disposed());
}

// A theme's button art may start right of its origin (a bulb kept clear of the stopwatch):
// the look must still reach the art's far edge.
TEST_F(BaseButtonTest, LookReachesTheFarEdgeOfArtThatStartsRightOfItsOrigin) {
  auto art = rt::Symbols::create("schooliphone4hint");
  auto box = art->getBounds(art.get());
  // Guards the premise: with art starting at 0 the check below would pass even for a look only
  // box.width wide.
  ASSERT_GT(box.x, 10);
  BaseButton button;
  button.takeSprite(art);
  const auto& look = *button.normalBitmap();
  // The bitmap may be drawn at another resolution, so its pixel width is multiplied by the scale
  // before it is compared with the art.
  EXPECT_GE(look.bitmapData()->width() * look.scaleX(), box.x + box.width);
}

TEST_F(BaseButtonTest, PressShowsFrameTwoOnceAndEveryTapCounts) {
  auto button = std::make_shared<BaseButton>();
  button->takeSprite(rt::Symbols::create("beachiphone4menu"));
  stage->addChild(button);
  int interactions = 0;
  button->addEventListener(BaseButton::INTERACTION, [&](rt::Event&) { ++interactions; });
  stage->pointerDown(30, 30);
  EXPECT_TRUE(button->pressedBitmap()->visible());
  EXPECT_FALSE(button->normalBitmap()->visible());
  stage->pointerUp(30, 30);
  EXPECT_FALSE(button->pressedBitmap()->visible());
  EXPECT_EQ(tap2->plays, 1);
  EXPECT_EQ(interactions, 1);
}

}  // namespace
}  // namespace lexmoor::test
