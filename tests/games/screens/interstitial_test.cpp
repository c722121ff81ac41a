/*
 * Checks the promotion picture: the screen class that has it, its language frame and its two taps.
 * The close control just removes the picture, while a tap elsewhere on it also opens the
 * configured link and stores a flag. noclick() is the opposite of that flag, which a newly built
 * picture reads back from the shared object.
 */
#include <gtest/gtest.h>

#include "games/lexmoor/Interstitial.h"
#include "games/screens/ScreenFixture.h"
#include "runtime/config/Config.h"

namespace lexmoor::test {
namespace {

class InterstitialTest : public ScreenFixture {
 protected:
  void tapOn(const std::shared_ptr<rt::DisplayObject>& object) {
    auto box = object->getBounds(stage.get());
    tap(box.x + box.width / 2, box.y + box.height / 2);
  }
};

TEST_F(InterstitialTest, OnlyTheTallClassHasAPicture) {
  for (int height : {960, 1067}) {
    // The class has to be set before the picture is built, as the constructor is given neither a
    // stage nor a height.
    useScreenClass(height);
    Interstitial picture;
    EXPECT_EQ(picture.numChildren(), 0) << height;
  }
  useScreenClass(1136);
  Interstitial picture;
  ASSERT_TRUE(picture.picture());
  EXPECT_EQ(picture.numChildren(), 2);
  // Leaves 25 units between the control and the picture's right edge, the same as at the top.
  EXPECT_DOUBLE_EQ(picture.closeControl()->x(), picture.picture()->width() - picture.closeControl()->width() - 25);
  EXPECT_EQ(picture.closeControl()->y(), 25);
}

TEST_F(InterstitialTest, FrameFollowsTheLanguageWithEnglishForTheRest) {
  struct Case {
    const char* language;
    int frame;
  };
  // French and Russian have no frame of their own and share frame 2 with English.
  for (const Case& c : {Case{"de", 1}, Case{"en", 2}, Case{"es", 3}, Case{"it", 4}, Case{"fr", 2}, Case{"ru", 2}}) {
    Settings::chosenLanguage = c.language;
    Interstitial picture;
    EXPECT_EQ(picture.picture()->currentFrame(), c.frame) << c.language;
  }
}

TEST_F(InterstitialTest, CloseControlRecordsNothing) {
  auto picture = std::make_shared<Interstitial>();
  layer->addChild(picture);
  tapOn(picture->closeControl());
  EXPECT_EQ(picture->parent(), nullptr);
  EXPECT_TRUE(picture->noclick());
  EXPECT_TRUE(browser.launched.empty());
  EXPECT_TRUE(storedState("crosswerbung").is_null());
}

TEST_F(InterstitialTest, TapOnThePictureFollowsTheLinkAndIsRemembered) {
  auto picture = std::make_shared<Interstitial>();
  layer->addChild(picture);
  tap(320, 600);
  EXPECT_EQ(picture->parent(), nullptr);
  EXPECT_FALSE(picture->noclick());
  ASSERT_EQ(browser.launched.size(), 1u);
  EXPECT_EQ(browser.launched[0].back(), rt::Config::instance().get("crossPromotionLink"));
  EXPECT_EQ(storedState("crosswerbung"), true);
}

TEST_F(InterstitialTest, StoredFlagCountsAsTrueTheForgivingWay) {
  struct Case {
    nlohmann::json stored;
    bool tapped;
  };
  // null stands for no stored state at all. The others follow truthiness: "yes" and 1 count as a
  // tap, an empty text and 0 do not.
  const Case cases[] = {{nullptr, false}, {true, true}, {false, false}, {"yes", true}, {"", false}, {0, false}, {1, true}};
  for (const Case& c : cases) {
    auto object = rt::SharedObject::getLocal("crosswerbung");
    // Replaces all the data, so the state of the case before cannot leak into the null case.
    object->data = nlohmann::json::object();
    if (!c.stored.is_null()) object->data["state"] = c.stored;
    // The flag has to be read in the 960 class too, although no picture is built there.
    for (int height : {1136, 960}) {
      useScreenClass(height);
      EXPECT_EQ(Interstitial().noclick(), !c.tapped) << c.stored.dump() << " " << height;
    }
  }
}

}  // namespace
}  // namespace lexmoor::test
