/*
 * Takes the banner provider through its whole life with scripted pages, a virtual clock and a
 * recorded browser. A provider learns the user agent from a redirect page, builds its query from
 * it, asks for an ad, loads the picture, shows it and then reports its beacons. A picture that
 * arrives while another is on show waits, and is dropped if it waits too long. The agent, the
 * country code and the extension context are static, so they are shared between providers, and a
 * test that needs a device sets the context before making its provider.
 */
#include <gtest/gtest.h>

#include "ads/ClassicEscape.h"
#include "ads/InternetIPProvider.h"
#include "ads/AdFixture.h"
#include "doubles/RecordedBrowser.h"
#include "doubles/ScriptedExtensionContext.h"
#include "nativeExtensions/myAD/MyAD.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"

namespace lexmoor::test {
namespace {

using Provider = std::shared_ptr<SmaatoProvider>;

// The expected agent in escaped form, as it stands in the query. The text is turned into UTF-16
// first because escape works on UTF-16 units.
const std::string kAgent = ClassicEscape::escape(ClassicEscape::fromUtf8(rt::HiddenWebView::kBrowserUserAgent));

class SmaatoProviderTest : public AdFixture {
 protected:
  void TearDown() override {
    // The context is static and would otherwise reach the next test, whose query would then carry
    // this test's device id instead of "none".
    MyAD::extContext.reset();
    AdFixture::TearDown();
  }
};

TEST_F(SmaatoProviderTest, TheAgentComesFromTheRedirectPage) {
  auto provider = makeProvider();
  ASSERT_TRUE(SmaatoProvider::myUserAgent);
  EXPECT_EQ(*SmaatoProvider::myUserAgent, kAgent);
  // Checks the expected value itself: the comparison above would also pass if both sides had been
  // left unescaped.
  EXPECT_NE(kAgent.find("Mozilla/5.0%20%28Linux%3B%20Android"), std::string::npos);
  EXPECT_EQ(requestsTo("/redirect.html").size(), 1u);
  EXPECT_EQ(provider->userAgentChecks(), 1);
}

struct QueryCase {
  const char* name;
  bool tablet;
  std::map<std::string, nlohmann::json> device;  // empty: no native extension
  const char* dimension;
  const char* ownid;
  const char* country;
};

void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }

class AdQueryTest : public SmaatoProviderTest, public ::testing::WithParamInterface<QueryCase> {};

// The whole query is compared as one string, so the order of the pairs counts as well as their
// values. The country is read from the device but is not among the pairs, hence its separate
// check.
TEST_P(AdQueryTest, TheTenPairsInOrder) {
  const auto& c = GetParam();
  // Must precede makeProvider, because the query is compared straight after it and already holds
  // the device id.
  if (!c.device.empty()) MyAD::extContext = std::make_shared<ScriptedExtensionContext>(c.device);
  auto provider = makeProvider(c.tablet);
  const std::string expected = std::string("adspace=65000001&pub=923000001&client=somaapi-400&format=IMG&response=XML") +
                               "&dimension=" + c.dimension + "&formatstrict=true&device=" + kAgent +
                               "&beacon=true&ownid=" + c.ownid;
  EXPECT_EQ(provider->url(), expected);
  EXPECT_EQ(*SmaatoProvider::countryCode, c.country);
  EXPECT_EQ(provider->dimensionX(), c.tablet ? 720 : 640);
  EXPECT_EQ(provider->dimensionY(), c.tablet ? 89 : 100);

  firstCheck(*provider);
  auto sent = requestsTo(kAdPath);
  ASSERT_EQ(sent.size(), 1u);
  // The query that goes out must be the one url() reports, with no second round of escaping on the
  // way.
  EXPECT_EQ(sent[0].query, expected);
}

// The id "a1 b&x=2" becomes "a1%20b%26x%3D2". Without the escaping, its & and = would add a
// further pair, x=2, to the query.
INSTANTIATE_TEST_SUITE_P(
    Forms, AdQueryTest,
    ::testing::Values(QueryCase{"Phone", false, {}, "xlarge", "none", "none"},
                      QueryCase{"Tablet", true, {}, "Leader", "none", "none"},
                      QueryCase{"DeviceIdEscaped",
                                false,
                                {{"getUUID", "a1 b&x=2"}, {"getCountryCode", "DE"}, {"getIP", "10.0.0.1"}},
                                "xlarge",
                                "a1%20b%26x%3D2",
                                "DE"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmaatoProviderTest, NothingIsAskedBeforeTheAgentIsKnown) {
  pages->page("/redirect.html", "<html>no agent here</html>");
  // Constructed directly, because after makeProvider the other tests can count on the agent being
  // known, which never happens here.
  auto provider = std::make_shared<SmaatoProvider>(1, 2, "site");
  ASSERT_TRUE(pumpUntil([&] { return provider->userAgentChecks() == 1; }));
  // The web view's location never changes, so the checks stop after a while.
  for (int i = 0; i < SmaatoProvider::kMaxUserAgentChecks + 5; ++i) advance(SmaatoProvider::kUserAgentRetryMs);
  // The loop advanced five intervals more than the limit allows, so a count equal to the limit
  // shows that the checks really ended.
  EXPECT_EQ(provider->userAgentChecks(), SmaatoProvider::kMaxUserAgentChecks);
  EXPECT_FALSE(SmaatoProvider::myUserAgent);
  // Even an explicit request sends nothing while the agent is unknown.
  provider->requestSmaatoAd();
  advance(SmaatoProvider::kEmptyMs);
  EXPECT_TRUE(requestsTo(kAdPath).empty());
}

// The two ways of coming up empty differ: nullopt means the marker was not found, an empty string
// that it was found with nothing usable after it.
struct AgentCase {
  const char* name;
  std::u16string location;
  std::optional<std::u16string> agent;
};

void PrintTo(const AgentCase& c, std::ostream* os) { *os << c.name; }

class AgentOfTest : public ::testing::TestWithParam<AgentCase> {};

// Decoding comes first, because a location may hide the marker itself: "user%61gent" matches only
// once %61 has become "a".
TEST_P(AgentOfTest, AgentOfTheDecodedLocation) {
  const auto& c = GetParam();
  const auto decoded = ClassicEscape::unescape(c.location);
  EXPECT_EQ(SmaatoProvider::agentOf(decoded), c.agent);
}

// Where the marker occurs, the result is what follows its first occurrence, less three characters
// in front and two at the end. For =["Agent 1.0"] that leaves Agent 1.0, and for =[""] it leaves
// nothing. The marker is case-sensitive, so "userAgent" does not count.
INSTANTIATE_TEST_SUITE_P(
    Locations, AgentOfTest,
    ::testing::Values(AgentCase{"Plain", u"http://h/x?useragent=[\"Agent 1.0\"]", u"Agent 1.0"},
                      AgentCase{"PercentCoded", u"http://h/x?user%61gent%3D%5B%22A%20%u00e9%22%5D", u"A \u00e9"},
                      AgentCase{"OtherCase", u"http://h/x?userAgent=[\"A\"]", std::nullopt},
                      AgentCase{"TwiceTheFirstCounts", u"useragent=[\"A useragent=[B\"]", u"A useragent=[B"},
                      AgentCase{"TooShortIsEmpty", u"useragent=[\"\"]", u""},
                      AgentCase{"NothingAfter", u"x useragent", u""}),
    [](const auto& info) { return std::string(info.param.name); });

// Units up to 0xFF become %XX and larger ones %uXXXX, so U+00E9 gives %E9 and U+0416 gives %u0416.
// When decoding, a percent sign without valid hex digits after it stays as it is, as in "%zz",
// "%4+" and a lone "%" at the end.
TEST(ClassicEscapeTest, EscapeAndUnescape) {
  EXPECT_EQ(ClassicEscape::escape(u"a b(c);d/e.f@*_+-\u00e9\u0416"), "a%20b%28c%29%3Bd/e.f@*_+-%E9%u0416");
  EXPECT_EQ(ClassicEscape::unescape(u"%41%u0416%zz%4+%"), u"A\u0416%zz%4+%");
}

struct AnswerCase {
  const char* name;
  std::string body;  // "$" stands for the double's address
  bool taken;        // a picture is loaded and shown
  std::size_t beacons;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

// Each search resumes behind the inserted host, so the loop ends even if the host itself contained
// a "$".
std::string withHost(std::string text, const std::string& host) {
  for (auto at = text.find('$'); at != std::string::npos; at = text.find('$', at + host.size()))
    text.replace(at, 1, host);
  return text;
}

// Has no response element or status, so that each case can wrap it in its own. Of its three
// beacons the blank one is not counted, which is why the cases expect 2.
const std::string kAd =
    "<ads><ad><link>$/pic.png</link><action target=\"https://adv.invalid/x\"/>"
    "<beacons><beacon>$/b1</beacon><beacon> </beacon><beacon>$/b2</beacon></beacons></ad></ads>";

// Numbers the beacons from b0, so /b1 is among the first five and the shared check for it holds
// for this answer too.
std::string manyBeacons(int n) {
  std::string xml = "<response><status>success</status><ads><ad><link>$/pic.png</link>"
                    "<action target=\"https://adv.invalid/x\"/><beacons>";
  for (int i = 0; i < n; ++i) xml += "<beacon>$/b" + std::to_string(i) + "</beacon>";
  return xml + "</beacons></ad></ads></response>";
}

class AdAnswerTest : public SmaatoProviderTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AdAnswerTest, WhatTheAnswerLeads) {
  const auto& c = GetParam();
  // A picture that goes on show at once triggers a second request. The failure answers that one,
  // so no second picture comes in to disturb the counts.
  pages->pages(kAdPath, {withHost(c.body, host), failure()}, "text/xml");
  pages->page("/pic.png", png(320, 50), "image/png");
  auto provider = makeProvider();
  firstCheck(*provider);
  EXPECT_EQ(requestsTo("/pic.png").size(), c.taken ? 1u : 0u);
  ASSERT_EQ(provider->thePic() != nullptr, c.taken);
  EXPECT_EQ(provider->beaconViews(), c.beacons);
  // The checks below concern a picture on show; a refused answer has no click address or beacon to
  // look at.
  if (!c.taken) return;
  EXPECT_EQ(provider->clickURL(), "https://adv.invalid/x");
  // The picture and the beacons are requested with the same query as the ad itself.
  EXPECT_EQ(requestsTo("/pic.png")[0].query, provider->url());
  // Beacons go out on their own after the picture is shown, so this waits for the request instead
  // of expecting it to be there.
  ASSERT_TRUE(pumpUntil([&] { return requestsTo("/b1").size() == 1; }));
  EXPECT_EQ(requestsTo("/b1")[0].query, provider->url());
}

// Elements are found with or without a namespace, default or prefixed. The status is trimmed but
// compared with case. A document type is refused even though its entity would expand to "success".
// The oversized answer carries a comment of kMaxAnswerBytes characters, so with the markup around
// it the total is over the limit. Seven beacons are cut to five.
INSTANTIATE_TEST_SUITE_P(
    Answers, AdAnswerTest,
    ::testing::Values(
        AnswerCase{"Plain", "<response><status>success</status>" + kAd + "</response>", true, 2},
        AnswerCase{"DefaultNamespace", "<response xmlns=\"http://soma.invalid/api\"><status>success</status>" + kAd +
                                           "</response>", true, 2},
        AnswerCase{"PrefixedNamespace",
                   "<s:response xmlns:s=\"http://soma.invalid/api\"><s:status>success</s:status><s:ads><s:ad>"
                   "<s:link>$/pic.png</s:link><s:action target=\"https://adv.invalid/x\"/><s:beacons>"
                   "<s:beacon>$/b1</s:beacon></s:beacons></s:ad></s:ads></s:response>", true, 1},
        AnswerCase{"StatusWithSpaces", "<response><status> success </status>" + kAd + "</response>", true, 2},
        AnswerCase{"StatusInOtherCase", "<response><status>Success</status>" + kAd + "</response>", false, 0},
        AnswerCase{"OtherStatus", "<response><status>error</status>" + kAd + "</response>", false, 0},
        AnswerCase{"NotXml", "success", false, 0},
        AnswerCase{"DocumentTypeRefused",
                   "<!DOCTYPE r [<!ENTITY e \"success\">]><response><status>&e;</status>" + kAd + "</response>", false, 0},
        AnswerCase{"OversizedRefused", "<response><status>success</status>" + kAd + "<!--" +
                                           std::string(SmaatoProvider::kMaxAnswerBytes, 'x') + "--></response>",
                   false, 0},
        AnswerCase{"NoAd", "<response><status>success</status></response>", false, 0},
        AnswerCase{"PictureNotOnTheWeb",
                   "<response><status>success</status><ads><ad><link>file:///etc/passwd</link></ad></ads></response>",
                   false, 0},
        AnswerCase{"AtMostFiveBeacons", manyBeacons(7), true, 5}),
    [](const auto& info) { return std::string(info.param.name); });

struct PictureCase {
  const char* name;
  int width, height;
  bool accepted;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class AdPictureTest : public SmaatoProviderTest, public ::testing::WithParamInterface<PictureCase> {};

// Both banner sizes run inside one case, so the answers are scripted afresh in each round and a
// new provider is made. A refused picture goes on to the next round instead of returning, so that
// the refusal is checked for the tablet too.
TEST_P(AdPictureTest, AcceptedPicturesAreStretchedToTheBanner) {
  const auto& c = GetParam();
  for (bool tablet : {false, true}) {
    pages->pages(kAdPath, {success("/pic.png", "https://adv.invalid/", {}), failure()}, "text/xml");
    if (c.width > 0)
      pages->page("/pic.png", png(c.width, c.height), "image/png");
    else if (c.width == 0)
      pages->page("/pic.png", "<html>not a picture</html>");  // below 0: no such page
    auto provider = makeProvider(tablet);
    firstCheck(*provider);
    ASSERT_EQ(provider->thePic() != nullptr, c.accepted) << tablet;
    if (!c.accepted) continue;
    // Measured in the provider's own coordinates, so the scaling counts. A 3000 by 50 picture on
    // the phone is shrunk in width to 640 and doubled in height to 100, without keeping its
    // proportions.
    auto box = provider->thePic()->getBounds(provider.get());
    EXPECT_NEAR(box.width, tablet ? 720 : 640, 1e-6);
    EXPECT_NEAR(box.height, tablet ? 89 : 100, 1e-6);
    EXPECT_TRUE(provider->thePic()->smoothing());
  }
}

// A height of 120 passes and 121 does not. The 9000 by 120 picture is refused although its height
// passes: it has 1,080,000 pixels, against 150,000 for the accepted 3000 by 50 one.
INSTANTIATE_TEST_SUITE_P(Pictures, AdPictureTest,
                         ::testing::Values(PictureCase{"Height120", 640, 120, true},
                                           PictureCase{"Height121", 640, 121, false},
                                           PictureCase{"AnyWidth", 3000, 50, true},
                                           PictureCase{"TooManyPixels", 9000, 120, false},
                                           PictureCase{"NotAPicture", 0, 0, false},
                                           PictureCase{"NotFound", -1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The show cycle on the virtual clock: answers A, error, C, error, error, D, E, then errors.
TEST_F(SmaatoProviderTest, TheShowCycle) {
  // Answers are used up in request order, so an extra or a lost request anywhere in the cycle
  // would shift the later pictures and fail the test.
  pages->pages(kAdPath,
               {success("/a.png", "https://adv.invalid/a", {"/a1", "/a2"}), failure(),
                success("/c.png", "https://adv.invalid/c?x=1", {"/c1"}), failure(), failure(),
                success("/d.png", "https://adv.invalid/d", {"/d1"}), success("/e.png", "https://adv.invalid/e", {"/e1"}),
                failure()},
               "text/xml");
  for (const char* p : {"/a.png", "/c.png", "/d.png", "/e.png"}) pages->page(p, png(640, 100), "image/png");
  RecordedBrowser browser;
  auto stage = std::make_shared<rt::Stage>(640, 1136);
  auto provider = makeProvider();
  stage->addChild(provider);
  // The point lies in the middle of the 640 by 100 banner at the top of the stage.
  auto tap = [&] {
    stage->pointerDown(320, 50);
    stage->pointerUp(320, 50);
  };
  tap();  // an empty banner takes no taps
  EXPECT_TRUE(browser.launched.empty());

  advance(SmaatoProvider::kFirstCheckMs - 100);
  EXPECT_TRUE(requestsTo(kAdPath).empty());  // no request before the first check
  advance(200);
  settle(*provider);
  // A arrived while nothing showed: shown at once, and the direct check asked again (error).
  ASSERT_TRUE(provider->thePic());
  // Kept to tell A from its successor later, and to see that its pixels are released once it is
  // replaced.
  auto shownA = provider->thePic()->bitmapData();
  EXPECT_EQ(requestsTo(kAdPath).size(), 2u);
  ASSERT_TRUE(pumpUntil([&] { return requestsTo("/a1").size() == 1 && requestsTo("/a2").size() == 1; }));
  EXPECT_EQ(requestsTo("/a1")[0].query, provider->url());

  advance(5000);
  provider->requestSmaatoAd();  // C arrives 5 s into A's period and waits
  settle(*provider);
  ASSERT_TRUE(provider->thePic1());
  EXPECT_EQ(provider->thePic()->bitmapData(), shownA);
  tap();  // the link of the picture on show, not of the newer answer
  ASSERT_EQ(browser.launched.size(), 1u);
  // The provider's query is joined to the target with "?" here, but with "&" for C, whose target
  // already has a query of its own.
  EXPECT_EQ(browser.launched[0].back(), "https://adv.invalid/a?" + provider->url());
  EXPECT_TRUE(requestsTo("/c1").empty());  // not seen yet, not reported

  // The advances since A came on add up to kShowMs - 300 here and to kShowMs + 100 after the next
  // one, so the change falls between the two.
  advance(SmaatoProvider::kShowMs - 5000 - 300);
  EXPECT_EQ(provider->thePic()->bitmapData(), shownA);
  advance(400);  // the check: C is 20 s old and comes on
  settle(*provider);
  EXPECT_TRUE(shownA->disposed());
  ASSERT_TRUE(provider->thePic());
  EXPECT_FALSE(provider->thePic1());
  ASSERT_TRUE(pumpUntil([&] { return requestsTo("/c1").size() == 1; }));
  tap();
  EXPECT_EQ(browser.launched.back().back(), "https://adv.invalid/c?x=1&" + provider->url());

  advance(SmaatoProvider::kShowMs);  // nothing waits: the banner empties and checks in 10 s
  settle(*provider);
  EXPECT_FALSE(provider->thePic());
  EXPECT_EQ(provider->numChildren(), 0);
  // By now both failures after C are used up, so the next request gets D. The count taken here
  // shows that nothing is asked until the empty interval is over.
  const auto asked = requestsTo(kAdPath).size();
  advance(SmaatoProvider::kEmptyMs - 200);
  EXPECT_EQ(requestsTo(kAdPath).size(), asked);
  advance(400);  // this check's answer is D, shown at once; its direct check brings E at once
  settle(*provider);
  ASSERT_TRUE(provider->thePic());
  // D holds the banner and E waits behind it from the very start of D's period, which makes E as
  // old as a waiting picture can get by the next check.
  ASSERT_TRUE(provider->thePic1());
  clock->setWallMs(clock->wallMs() - 3600000);  // the wall clock set back changes no age
  advance(SmaatoProvider::kShowMs + 100);  // E waited 25 s: dropped unseen
  settle(*provider);
  EXPECT_FALSE(provider->thePic());
  EXPECT_FALSE(provider->thePic1());
  ASSERT_TRUE(pumpUntil([&] { return requestsTo("/d1").size() == 1; }));
  // A picture that was never shown must not report a view.
  EXPECT_TRUE(requestsTo("/e1").empty());
}

TEST_F(SmaatoProviderTest, OnlyWebAddressesOfTheAnswerAreLoadedOrOpened) {
  // The answer mixes addresses of other schemes with web ones. The file beacon is left out, so one
  // of two counts, and the javascript target leaves the picture on show but makes its tap launch
  // nothing.
  pages->page(kAdPath,
              "<response><status>success</status><ads><ad><link>" + host + "/pic.png</link>"
              "<action target=\"javascript:alert(1)\"/><beacons><beacon>file:///etc/passwd</beacon><beacon>" +
                  host + "/b1</beacon></beacons></ad></ads></response>",
              "text/xml");
  pages->page("/pic.png", png(640, 100), "image/png");
  RecordedBrowser browser;
  auto stage = std::make_shared<rt::Stage>(640, 1136);
  auto provider = makeProvider();
  stage->addChild(provider);
  firstCheck(*provider);
  ASSERT_TRUE(provider->thePic());
  EXPECT_EQ(provider->beaconViews(), 1u);
  stage->pointerDown(320, 50);
  stage->pointerUp(320, 50);
  EXPECT_TRUE(browser.launched.empty());
}

// Dispose has to release the pixels, empty the banner, drop a pending request and stop the timers.
TEST_F(SmaatoProviderTest, DisposeStopsEverything) {
  pages->page(kAdPath, success("/pic.png", "https://adv.invalid/", {"/b1"}), "text/xml");
  pages->page("/pic.png", png(640, 100), "image/png");
  auto provider = makeProvider();
  firstCheck(*provider);
  ASSERT_TRUE(provider->thePic());
  // Taken before dispose, so that the test still holds the pixels to ask whether they were
  // released.
  auto pixels = provider->thePic()->bitmapData();
  provider->dispose();
  EXPECT_TRUE(pixels->disposed());
  EXPECT_EQ(provider->numChildren(), 0);
  EXPECT_FALSE(provider->adRequestPending());
  const auto asked = pages->requests().size();
  // Moves the virtual clock far past several refresh periods to set off any timer left behind; the
  // pump after it gives loads still under way the time to show up.
  advance(10 * SmaatoProvider::kRefreshMs);
  pumpUntil([] { return false; }, 200);
  EXPECT_EQ(pages->requests().size(), asked);
}

}  // namespace
}  // namespace lexmoor::test
