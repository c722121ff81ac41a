#include <gtest/gtest.h>

#include <limits>

#include "games/lexmoor/themes/ThemeCatalogue.h"
#include "games/lexmoor/tools/BulbWrapper.h"
#include "games/lexmoor/tools/StopWatchWrapper.h"
#include "games/lexmoor/tools/ToolPanel.h"
#include "games/screens/ScreenFixture.h"
#include "runtime/display/BitmapData.h"
#include "runtime/text/TextField.h"

namespace lexmoor::test {
namespace {

// Where an object's pixels start and end across, in its parent's coordinates.
struct Ink {
  double left = std::numeric_limits<double>::infinity();
  double right = -std::numeric_limits<double>::infinity();
};

Ink inkOf(rt::DisplayObject& object) {
  constexpr double kMargin = 200;  // art may stand left of the screen's edge
  rt::BitmapData canvas(1040, 300, true, 0);
  canvas.draw(object, rt::Matrix(1, 0, 0, 1, object.x() + kMargin, 100));
  Ink ink;
  for (int x = 0; x < canvas.width(); ++x)
    for (int y = 0; y < canvas.height(); ++y)
      if ((canvas.getPixel32(x, y) >> 24) != 0) {
        ink.left = std::min(ink.left, x - kMargin);
        ink.right = std::max(ink.right, x + 1 - kMargin);
        break;
      }
  return ink;
}

// The widest text the stopwatch shows below 100 minutes: in a face with proportional digits
// that need not be "99:59".
std::string widestTime(const rt::TextFormat& format) {
  const auto widest = [&](char last) {
    char best = '0';
    double width = -1;
    for (char d = '0'; d <= last; ++d) {
      rt::TextLayout t;
      t.setFormat(format);
      t.setText(std::string(4, d));
      if (t.textWidth() > width) {
        width = t.textWidth();
        best = d;
      }
    }
    return best;
  };
  const char m = widest('9');
  return {m, m, ':', widest('5'), m};
}

// Clear space between the digits and the bulb, so they do not touch once the stage is scaled down.
constexpr double kClearance = 2;

class StopwatchFit : public ScreenFixture {};

// The longest time a player meets stays whole in its field and clear of the hint bulb, in every
// theme and screen class, whatever face stands in for the theme's stopwatch font.
TEST_F(StopwatchFit, NinetyNineMinutesStayWholeAndLeftOfTheBulb) {
  for (int height : {1136, 960, 1067}) {
    useScreenClass(height);
    for (std::size_t i = 0; i < themeCatalogue().size(); ++i) {
      SCOPED_TRACE(std::string(themeCatalogue()[i].keyName) + " " + std::to_string(height));
      Settings::theme = std::to_string(i);
      sp->settingsScreen()->activateTheme();
      sp->dispatchEvent(Settings::NEW_THEME);
      ToolPanel& bar = *sp->myTools();
      StopWatchWrapper& watch = *bar.timer();
      watch.startTimer(0, 99 * 60 + 59);
      ASSERT_EQ(watch.shownText(), "99:59");
      auto field = std::dynamic_pointer_cast<rt::TextField>(watch.getChildAt(0));
      ASSERT_TRUE(field);
      const Ink bulb = inkOf(*bar.hintButton());

      for (const std::string& shown : {std::string("99:59"), widestTime(field->defaultTextFormat())}) {
        SCOPED_TRACE(shown);
        field->setText(shown);
        const double fieldLeft = watch.x() + field->x();
        const double textRight = fieldLeft + rt::TextLayout::kGutter + field->textWidth();
        EXPECT_LE(textRight + rt::TextLayout::kGutter, fieldLeft + field->width()) << "the last digit is cut";
        const Ink digits = inkOf(watch);
        EXPECT_LT(digits.right, fieldLeft + field->width() - 1) << "ink reaches the field's edge";
        EXPECT_LE(std::max(textRight, digits.right) + kClearance, bulb.left);
      }
    }
  }
}

}  // namespace
}  // namespace lexmoor::test
