/*
 * Starts the game with a desktop locale in place of a phone's device settings and checks the
 * language, word list and country code that follow from it. The locale must be installed before
 * start(), because the first start is what picks these values.
 */
#include <gtest/gtest.h>

#include "ads/SmaatoProvider.h"
#include "games/lexmoor/Settings.h"
#include "nativeExtensions/myAD/MyAD.h"
#include "runtime/device/DesktopDevice.h"
#include "games/scenarios/GameScenario.h"

namespace {
using lexmoor::test::GameScenario;

class DesktopDeviceGameTest : public GameScenario {
 protected:
  void TearDown() override {
    // The host goes down first, while the extension is still in place; the statics cleared
    // afterwards outlive a single test.
    GameScenario::TearDown();
    rt::ExtensionContext::setProvider({});
    lexmoor::MyAD::extContext.reset();
    // "non" differs from the "none" expected for a locale without a country, so a start that never
    // sets the code cannot pass.
    lexmoor::SmaatoProvider::countryCode = "non";
  }
};

// The first start follows the desktop's locale, as a phone's follows its device settings.
TEST_F(DesktopDeviceGameTest, AGermanDesktopStartsInGermanWithAGermanWordList) {
  rt::DesktopDevice::install(lexmoor::MyAD::kExtensionId, rt::DeviceLocale::parse("de_AT.UTF-8"));
  start();
  waitForPuzzle();
  EXPECT_EQ(lexmoor::Settings::chosenLanguage, "de");
  EXPECT_EQ(stored("chosenVoc-Base13"), nlohmann::json::array({"de"}));
  EXPECT_EQ(lexmoor::SmaatoProvider::countryCode, "AT");
  EXPECT_EQ(dump()["menuStatus"], "overblur");
}

TEST_F(DesktopDeviceGameTest, ALocaleWithoutCountryGivesNone) {
  rt::DesktopDevice::install(lexmoor::MyAD::kExtensionId, rt::DeviceLocale::parse("C.UTF-8"));
  start();
  waitForPuzzle();
  EXPECT_EQ(lexmoor::Settings::chosenLanguage, "en");
  EXPECT_EQ(lexmoor::SmaatoProvider::countryCode, "none");
}

}  // namespace
