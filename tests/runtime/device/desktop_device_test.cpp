/*
 * Asks the desktop device questions by method name and compares the JSON answers, where null
 * stands for no answer. The device is built directly from a parsed locale and a machine string, or
 * reached through the extension provider that install sets up. That provider is shared by the
 * whole process, so the test that installs it also clears it.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "runtime/device/DesktopDevice.h"
#include "runtime/device/SocialNetwork.h"

namespace {

TEST(DesktopDeviceTest, AnswersLanguageAndCountryFromTheLocale) {
  struct Case {
    const char* locale;
    nlohmann::json language, country;
  };
  // Parsing keeps the "gb" of "en-gb" as written, so the upper case comes from the device's
  // answer. Chinese is split by script: TW gives zh-hant and CN gives zh-hans.
  const Case cases[] = {
      {"de_DE.UTF-8", "de", "DE"}, {"en-gb", "en", "GB"},     {"pt_BR", "pt", "BR"},
      {"zh_TW.UTF-8", "zh-hant", "TW"}, {"zh_CN", "zh-hans", "CN"}, {"ru", "ru", nullptr},
      {"C.UTF-8", "en", nullptr},  {"", "en", nullptr},
  };
  for (const auto& c : cases) {
    rt::DesktopDevice device(rt::DeviceLocale::parse(c.locale), "");
    EXPECT_EQ(device.call("getLanguageCode"), c.language) << c.locale;
    EXPECT_EQ(device.call("getCountryCode"), c.country) << c.locale;
  }
}

TEST(DesktopDeviceTest, TheIdentifierStandsForTheMachineWithoutShowingIt) {
  const std::string machine = "0123456789abcdef0123456789abcdef";
  rt::DesktopDevice device(rt::DeviceLocale::parse("de_DE"), machine);
  const auto id = device.call("getUUID");
  ASSERT_TRUE(id.is_string());
  EXPECT_TRUE(std::regex_match(id.get<std::string>(), std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")));
  EXPECT_EQ(id.get<std::string>().find("0123456789"), std::string::npos);
  // The identifier depends on the machine and not on the locale; without a machine string there is
  // none.
  EXPECT_EQ(rt::DesktopDevice(rt::DeviceLocale::parse("en"), machine).call("getUUID"), id);
  EXPECT_EQ(rt::DesktopDevice(rt::DeviceLocale::parse("en"), "").call("getUUID"), nullptr);
  // A desktop has no web user agent or phone address of its own.
  EXPECT_EQ(device.call("getUserAgent"), nullptr);
  EXPECT_EQ(device.call("getIP"), nullptr);
  EXPECT_EQ(device.call("somethingElse"), nullptr);
}

TEST(DesktopDeviceTest, OpensOnlyTheDeviceExtensionAndNoSocialNetwork) {
  rt::DesktopDevice::install("com.example.device", rt::DeviceLocale::parse("fr_FR"));
  auto device = rt::ExtensionContext::createExtensionContext("com.example.device", "main");
  auto other = rt::ExtensionContext::createExtensionContext("com.example.other", "main");
  // Cleared before the first assertion, because a failing ASSERT leaves the test at once and would
  // leave the provider to later tests. The context already created keeps working.
  rt::ExtensionContext::setProvider({});
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->call("getLanguageCode"), "fr");
  EXPECT_EQ(other, nullptr);
  EXPECT_EQ(rt::SocialNetwork::instance(), nullptr);
}

}  // namespace
