/*
 * Drives the switch, the tick and the result row and reads their state back from what they show:
 * child visibility, bitmap pixels and the count of tap sounds. Taps go through the stage as a
 * player's would, while changes from code call the setters directly, and the switch test tells the
 * two paths apart by the sound.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "common/ui/EditorArt.h"
#include "common/ui/buttons/ResultButton.h"
#include "common/ui/radiobutton/EasyButton.h"
#include "common/ui/slider/Slider.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Bitmap.h"

namespace lexmoor::test {
namespace {

class WidgetTest : public UiFixture {};

TEST_F(WidgetTest, ASwitchFlipsOnATapWithSoundAndSilentlyFromCode) {
  auto slider = std::make_shared<Slider>();
  stage->addChild(slider);
  auto& art = static_cast<rt::DisplayObjectContainer&>(*slider->getChildAt(0));
  auto switchOn = art.getChildByName("switchOn");
  auto switchOff = art.getChildByName("switchOff");
  EXPECT_FALSE(slider->isOn());
  EXPECT_TRUE(switchOff->visible());
  EXPECT_FALSE(switchOn->visible());

  stage->pointerDown(30, 20);
  stage->pointerUp(30, 20);
  EXPECT_TRUE(slider->isOn());
  EXPECT_TRUE(switchOn->visible());
  EXPECT_FALSE(switchOff->visible());
  EXPECT_EQ(tap3->plays, 1);

  slider->setIsOn(false);
  EXPECT_TRUE(switchOff->visible());
  EXPECT_FALSE(switchOn->visible());
  // Still the one play from the tap: setIsOn() makes no sound.
  EXPECT_EQ(tap3->plays, 1);
}

TEST_F(WidgetTest, ATickNeverSetReadsOnAndHidesWhenSetOff) {
  auto row = rt::Symbols::create("SettingsText");
  EasyButton tick(EditorArt::clip(*row, "choice"));
  EXPECT_TRUE(tick.isOn());
  tick.setIsOn(false);
  EXPECT_FALSE(tick.isOn());
  // Switched off, the tick also stops taking the pointer.
  EXPECT_FALSE(tick.mouseEnabled());
}

TEST_F(WidgetTest, ARowDrawsItsTickIntoItsLooks) {
  ResultButton row(rt::Symbols::create("SettingsText"), 0, true, true);
  ASSERT_TRUE(row.choic);
  row.mytext("Animals");
  auto ticked = row.normalBitmap()->bitmapData()->getPixel32(53, 42);  // inside the tick, at 1.4
  row.choic->setIsOn(false);
  // The looks are bitmaps, so the tick's new state is drawn into them before the same pixel is
  // read again.
  row.redrawBottom();
  EXPECT_NE(row.normalBitmap()->bitmapData()->getPixel32(53, 42), ticked);
}

}  // namespace
}  // namespace lexmoor::test
