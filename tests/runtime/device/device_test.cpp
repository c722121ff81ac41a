/*
 * Covers locale parsing, the answers given when no extension is installed, and the building of
 * mail links. The mail tests run compose against a recorded browser, so the launch command and its
 * link can be read back as plain strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/device/DeviceLocale.h"
#include "runtime/device/EmailComposer.h"
#include "runtime/device/ExtensionContext.h"
#include "runtime/device/SocialNetwork.h"
#include "runtime/net/NavigateToURL.h"
#include "doubles/RecordedBrowser.h"
#include "support/TestSupport.h"

namespace {

TEST(DeviceLocaleTest, LanguageAndCountryFromTheLocaleName) {
  // The encoding after the dot and the modifier after the at sign are dropped. C, POSIX and an
  // empty name fall back to English with no country.
  const std::pair<const char*, rt::DeviceLocale> cases[] = {
      {"de_AT.UTF-8", {"de", "AT"}}, {"pt_BR", {"pt", "BR"}}, {"ru", {"ru", ""}},
      {"ca_ES.UTF-8@valencia", {"ca", "ES"}}, {"EN-gb", {"en", "gb"}}, {"C.UTF-8", {"en", ""}},
      {"POSIX", {"en", ""}}, {"", {"en", ""}},
  };
  for (const auto& [name, expected] : cases) {
    auto parsed = rt::DeviceLocale::parse(name);
    EXPECT_EQ(parsed.language, expected.language) << name;
    EXPECT_EQ(parsed.country, expected.country) << name;
  }
}

// Holds only while no provider is set, so a test that installs one has to clear it.
TEST(DeviceTest, NoExtensionOpensUntilOneIsInstalled) {
  EXPECT_EQ(rt::ExtensionContext::createExtensionContext("com.zomaro.MyAD", "main"), nullptr);
  EXPECT_EQ(rt::SocialNetwork::instance(), nullptr);
}

class EmailComposerTest : public lexmoor::test::RuntimeFixture {
 protected:
  lexmoor::test::RecordedBrowser browser;
  // Refers into browser, which must therefore be declared first.
  std::vector<std::vector<std::string>>& launched = browser.launched;
};

TEST_F(EmailComposerTest, OpensAMailtoLinkWithEveryPartEscaped) {
  EXPECT_TRUE(rt::EmailComposer::compose("support@lexmoor.invalid", "Support Request", "Hello,\n I need & help"));
  // A recipient that tries to add a header stays one escaped address.
  EXPECT_TRUE(rt::EmailComposer::compose("a@b?cc=evil@x", "s", ""));
  // Stops here on a wrong count, since the lines below index into the list.
  ASSERT_EQ(launched.size(), 2u);
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open",
                                                   "mailto:support@lexmoor%2Einvalid?subject=Support%20Request&body="
                                                   "Hello%2C%0A%20I%20need%20%26%20help"}));
  // Just the last at sign separates the address; the earlier one, the question mark and the equals
  // sign are escaped, so no cc field arises.
  EXPECT_EQ(launched[1][1], "mailto:a%40b%3Fcc%3Devil@x?subject=s&body=");
}

}  // namespace
