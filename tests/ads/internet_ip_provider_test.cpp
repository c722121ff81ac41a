/*
 * Checks how an IP address is picked out of a lookup page's text, and how a lookup goes through
 * its two pages until one yields. The first suite calls the static search on literal answers, with
 * no loading involved. The second runs real lookups against scripted pages, which have to be set
 * up before the lookup object exists because constructing it starts the loading. NEW_IP events
 * arrive later from the event loop, so a listener added right after construction still sees them.
 */
#include <gtest/gtest.h>

#include "ads/AdFixture.h"
#include "ads/InternetIPProvider.h"

namespace lexmoor::test {
namespace {

constexpr const char* kFirst = "/ip/my-ip-address.aspx/";
constexpr const char* kSecond = "/tools/ip-address-lookup.asp";

// The site is an index into InternetIPProvider::sites(), and an empty result means that nothing
// was found.
struct SearchCase {
  const char* name;
  int site;
  std::string answer;
  std::string result;
};

// GoogleTest finds this through the argument's namespace, so a failing case prints its name and
// not its whole answer.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class IpSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(IpSearchTest, WhatAnAnswerYields) {
  const auto& c = GetParam();
  EXPECT_EQ(InternetIPProvider::search(InternetIPProvider::sites()[c.site], c.answer), c.result);
}

// Puts 1,048,576 characters between the marker and the address on one line, so the search must
// cope with a very long match.
const std::string kLongLine = "ExtIP " + std::string(1 << 20, 'x') + ">1.2.3.4<";

INSTANTIATE_TEST_SUITE_P(
    Answers, IpSearchTest,
    ::testing::Values(
        SearchCase{"FirstPage", 0, "<td id=\"ExtIP\">84.12.7.33</td>", "84.12.7.33"},
        SearchCase{"FirstPageLastRunOfTheLine", 0, "ExtIP <b>1.1.1.1</b> <i>2.2.2.2</i>", "1.1.1.1"},
        SearchCase{"AddressOnAnotherLine", 0, "<td id=\"ExtIP\">\n>84.12.7.33<</td>", ""},
        SearchCase{"CarriageReturnIsALineBreak", 0, "ExtIP\r>84.12.7.33<", ""},
        SearchCase{"MultiLineAnswer", 0, "<html>\n<p>x</p>\n<td id=\"ExtIP\">10.20.30.40</td>\n</html>", "10.20.30.40"},
        SearchCase{"DotsOnly", 0, "ExtIP>....<", "...."},
        SearchCase{"NoMatch", 0, "<html>nothing</html>", ""},
        SearchCase{"LongOneLineAnswer", 0, kLongLine, "1.2.3.4"},
        SearchCase{"SecondPage", 1, "<input name=\"IP\" type=\"text\" value=\"93.184.216.34\">", "93.184.216.34"},
        SearchCase{"SecondPageShortResult", 1, "IP\" value=\"1.2\"", "1.2"}),
    [](const auto& info) { return std::string(info.param.name); });

class InternetIPProviderTest : public AdFixture {
 protected:
  void count(InternetIPProvider& lookup) {
    lookup.addEventListener(InternetIPProvider::NEW_IP, [this](rt::Event&) { ++newIPs; });
  }
  // A failed ASSERT_TRUE leaves this helper but not the test that called it, so the checks after
  // the call still run.
  void finish(InternetIPProvider& lookup) {
    ASSERT_TRUE(pumpUntil([&] { return !lookup.looking(); }));
    pumpUntil([] { return false; }, 100);  // a late answer of an abandoned load would come now
  }
  std::vector<std::string> order() const {
    std::vector<std::string> paths;
    for (auto& r : pages->requests()) paths.push_back(r.path);
    return paths;
  }
  int newIPs = 0;
};

struct LookupCase {
  const char* name;
  const char* first;   // null: the page fails
  const char* second;  // null: the page fails
  std::vector<std::string> loaded;
  std::string ip;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class IpLookupTest : public InternetIPProviderTest, public ::testing::WithParamInterface<LookupCase> {};

// theIP() is stricter than ip(): it needs more than three characters. "1.2" has three and gives
// nullopt, while "...." has four and is handed out. The single event is expected even when both
// pages fail.
TEST_P(IpLookupTest, PagesInOrderUntilOneYields) {
  const auto& c = GetParam();
  if (c.first) pages->page(kFirst, c.first);
  if (c.second) pages->page(kSecond, c.second);
  InternetIPProvider lookup;
  count(lookup);
  EXPECT_EQ(newIPs, 0);  // never within the constructor
  finish(lookup);
  EXPECT_EQ(order(), c.loaded);
  EXPECT_EQ(lookup.ip(), c.ip);
  EXPECT_EQ(lookup.theIP(), c.ip.size() > 3 ? std::optional<std::string>(c.ip) : std::nullopt);
  EXPECT_EQ(newIPs, 1);
}

const std::vector<std::string> kBoth{kFirst, kSecond};
// Any match ends the walk, even one too short for theIP(): "1.2" stops at the first page although
// the second would yield 93.1.2.3.
INSTANTIATE_TEST_SUITE_P(
    Lookups, IpLookupTest,
    ::testing::Values(LookupCase{"FirstYields", "ExtIP>84.1.2.3<", nullptr, {kFirst}, "84.1.2.3"},
                      LookupCase{"FirstFailsSecondYields", nullptr, "IP\" value=\"93.1.2.3\"", kBoth, "93.1.2.3"},
                      LookupCase{"FirstWithoutMatch", "ExtIP\n>84.1.2.3<", "IP\" value=\"93.1.2.3\"", kBoth, "93.1.2.3"},
                      LookupCase{"NeitherMatches", "<html/>", "<html/>", kBoth, ""},
                      LookupCase{"BothFail", nullptr, nullptr, kBoth, ""},
                      LookupCase{"ShortResultEndsIt", "ExtIP>1.2<", "IP\" value=\"93.1.2.3\"", {kFirst}, "1.2"},
                      LookupCase{"DotsOnlyEndIt", "ExtIP>....<", "IP\" value=\"93.1.2.3\"", {kFirst}, "...."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InternetIPProviderTest, APageThatNeverAnswersTimesOut) {
  // Set before the lookup is constructed, since that already starts the first load.
  rt::Config::instance().set("httpTimeoutMs", "300");
  pages->hang(kFirst);
  pages->page(kSecond, "IP\" value=\"93.1.2.3\"");
  InternetIPProvider lookup;
  count(lookup);
  finish(lookup);
  EXPECT_EQ(lookup.ip(), "93.1.2.3");
  EXPECT_EQ(newIPs, 1);
}

TEST_F(InternetIPProviderTest, ARestartDuringALookupGivesOneNewIP) {
  // Both requests for the first page are answered together, after the restart.
  pages->page(kFirst, "ExtIP>84.1.2.3<");
  pages->gate(kFirst, 2);
  InternetIPProvider lookup;
  count(lookup);
  // The first request must have reached the server before the restart, or there would be no lookup
  // under way to restart.
  ASSERT_TRUE(pumpUntil([&] { return !pages->requests().empty(); }));
  lookup.getInternetIP();
  finish(lookup);
  EXPECT_EQ(newIPs, 1);
  EXPECT_EQ(lookup.ip(), "84.1.2.3");

  // A new lookup keeps the old address until it ends; finding nothing clears it.
  pages->page(kFirst, "<html/>");
  lookup.getInternetIP();
  EXPECT_EQ(lookup.theIP(), "84.1.2.3");
  finish(lookup);
  EXPECT_EQ(lookup.theIP(), std::nullopt);
  // A lookup that finds nothing still announces its end, which takes the count from 1 to 2.
  EXPECT_EQ(newIPs, 2);
}

}  // namespace
}  // namespace lexmoor::test
