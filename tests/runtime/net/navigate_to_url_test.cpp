/*
 * Checks which addresses navigateToURL passes to the desktop's opener, reading the argument lists
 * that the browser double records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/net/NavigateToURL.h"
#include "doubles/RecordedBrowser.h"
#include "support/TestSupport.h"

namespace {

class NavigateToURLTest : public lexmoor::test::RuntimeFixture {
 protected:
  lexmoor::test::RecordedBrowser browser;
  // Bound to the double's own list, so it must be declared after browser.
  std::vector<std::vector<std::string>>& launched = browser.launched;
};

TEST_F(NavigateToURLTest, OpensWebAndMailAddressesAsOneArgument) {
  // Shell syntax in an address reaches the opener untouched, as a single argument.
  const std::string addresses[] = {
      "https://store.invalid/app?id=1&ref=$(reboot);`id`",
      "HTTP://example.invalid/",
      "mailto:support@lexmoor.invalid?subject=Hi",
  };
  // The scheme is matched without regard to case, and the address is passed on as written.
  for (const auto& url : addresses) EXPECT_TRUE(rt::navigateToURL(url, "_blank")) << url;
  ASSERT_EQ(launched.size(), 3u);
  for (std::size_t i = 0; i < launched.size(); ++i)
    EXPECT_EQ(launched[i], (std::vector<std::string>{"xdg-open", addresses[i]}));
}

TEST_F(NavigateToURLTest, RefusesOtherSchemesAndOddAddresses) {
  // Besides foreign schemes, this covers option-like text, addresses with nothing after the
  // scheme, a single slash, and embedded spaces or line breaks. None may reach the opener.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "JavaScript:alert(1)", "data:text/html,x",
                          "ftp://example.invalid/", "-–help", "--help", "", "https://", "http:/example.invalid",
                          "https://a b.invalid/", "https://example.invalid/\nfile:///etc/passwd", "mailto:"}) {
    EXPECT_FALSE(rt::navigateToURL(url)) << url;
  }
  EXPECT_TRUE(launched.empty());
}

}  // namespace
