/*
 * Drives the three-page high-score dialog and the static helpers beneath it, from the proof codes
 * sent to the score server to the text shown in a row. The first tests call RegHighScore, Ip2Flag
 * and HiscoreLine directly with tables of input and expected output. The HighScorePages tests
 * build the whole controller against a score-server double: a handshake yields a code and its
 * identifier, these go into the list and write requests, and the answers fill the pages' online
 * lists. Answers have to be registered before build(), because constructing the controller already
 * sends requests. The identifier, the current page and the difficulty are static, so they are
 * shared by the pages.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "ads/SmaatoProvider.h"
#include "common/ui/buttons/BackButton.h"
#include "common/ui/buttons/NewButton.h"
#include "doubles/NetworkPump.h"
#include "doubles/ScoreServerDouble.h"
#include "facebookScore/HiscoreElement.h"
#include "facebookScore/HiscoreLine.h"
#include "facebookScore/Ip2Flag.h"
#include "facebookScore/NewHighScore.h"
#include "facebookScore/RegHighScore.h"
#include "games/screens/ScreenFixture.h"
#include "runtime/config/Config.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/net/URLVariables.h"
#include "runtime/net/UrlCoding.h"
#include "runtime/text/TextField.h"

namespace lexmoor::test {
namespace {
using json = nlohmann::json;

// The identifier runs from the first "o" to the second, or to the end when there is no second:
// "x7o4412o99" gives "4412" and "abcodef" gives "def". Nothing between the letters counts as no
// identifier, so "abco" and "aboocd" give nullopt just as "abc" does.
TEST(HighScoreHandshake, TheIdentifierLiesBetweenTheFirstTwoLettersO) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"x7o4412o99", "4412"}, {"x7o4412o99o5", "4412"}, {"abcodef", "def"}, {"oabc", "abc"},
      {"abc", std::nullopt},  {"abco", std::nullopt},   {"aboocd", std::nullopt}, {"", std::nullopt}};
  for (const auto& [code, id] : cases) EXPECT_EQ(RegHighScore::identifierOf(code), id) << code;
}

// Vectors from python's hashlib with the built-in proof marker "LX".
TEST(HighScoreHandshake, ProofCodesMatchAnIndependentDigest) {
  // The marker is part of the expected strings and comes from the configuration, so settings left
  // by another test would change the results.
  rt::Config::instance().resetToBuiltIns();
  EXPECT_EQ(RegHighScore::listProof("x7o4412o99", "lexmoorVantorEasy"), "LX18fe9e029311b0a7446210a9be11edad");
  // The Cyrillic letter makes the digest depend on how the text is turned into bytes, which a
  // purely ASCII code would not show.
  EXPECT_EQ(RegHighScore::listProof("Жo12o", "lexmoorVantorNormal"), "LXc5a80c7f6993ba325537298e57dd2be0");
  // A write proof is 32 hex digits, the score as text, the marker and 32 more hex digits, whereas
  // a list proof is only the marker and one digest.
  EXPECT_EQ(RegHighScore::writeProof("x7o4412o99", "846563", "lexmoorVantorHard"),
            "96ddc498ff571947c14ff0223f6f0bce846563LX8766703e6ca59960d64a703f251c9ad9");
}

// Pins the exact order of ties. Exchanging "first" (50) directly with "third" (70) leaves "second"
// in the middle, hence third, second, first. A stable sort would give third, first, second and
// fail here.
TEST(HighScoreLists, EqualScoresCanChangeTheirOrderWhenAHigherOneIsSwappedPast) {
  json list = json::array({json::array({"first", 50, 0, 1}), json::array({"second", 50, 0, 1}),
                           json::array({"third", 70, 0, 1})});
  RegHighScore::sortList(list);
  EXPECT_EQ(list[0][0], "third");
  EXPECT_EQ(list[1][0], "second");
  EXPECT_EQ(list[2][0], "first");
}

// The number of entries is bounded both by "cant" and by the entries really present: no "cant"
// reads none although altName0 is there, and a "cant" of 5 with one entry reads one. Score and
// time stay text, the third value is 0, and the country is appended only when the answer has one.
// A missing or non-numeric position becomes NaN, which keeps it apart from a real 0.
TEST(HighScoreLists, ListAnswersReadTheirEntriesAndPosition) {
  struct Case {
    const char* name;
    const char* body;
    std::size_t entries;
    bool countryOnFirst;
    double position;  // NaN: none
  };
  const Case cases[] = {
      {"full", "cant=2&altName0=Ann&score0=900&time0=8.5&ip0=de&altName1=Bo&score1=50&time1=9&position=3", 2, true, 3},
      {"without cant", "altName0=Ann&score0=900&time0=8.5&position=0", 0, false, 0},
      {"without position", "cant=1&altName0=Ann&score0=900&time0=8.5", 1, false, NAN},
      {"count beyond the entries", "cant=5&altName0=Ann&score0=900&time0=8.5&position=x", 1, false, NAN},
  };
  for (const Case& c : cases) {
    const auto vars = rt::URLVariables::parse(c.body);
    ASSERT_TRUE(vars) << c.name;
    const auto answer = RegHighScore::parseList(*vars);
    EXPECT_EQ(answer.entries.size(), c.entries) << c.name;
    if (c.entries > 0) {
      EXPECT_EQ(answer.entries[0], c.countryOnFirst ? json::array({"Ann", "900", 0, "8.5", "de"})
                                                    : json::array({"Ann", "900", 0, "8.5"}))
          << c.name;
    }
    // NaN compares unequal even to itself, so the missing position needs a test of its own.
    if (std::isnan(c.position)) {
      EXPECT_TRUE(std::isnan(answer.position)) << c.name;
    } else {
      EXPECT_EQ(answer.position, c.position) << c.name;
    }
  }
}

TEST(HighScoreLists, TheShareGateAndPromptFollowPlaceProfileAndListLength) {
  // A place goes up to the next ten strictly above it, so 9 gives 10 but 10 gives 20. Place 1000
  // still counts in tens (1010); from 1001 on the steps are hundreds, so 1001 gives 1100 and 9999
  // gives 10000.
  const std::pair<double, double> places[] = {{0, 10},     {9, 10},     {10, 20},     {999, 1000},
                                              {1000, 1010}, {1001, 1100}, {9999, 10000}, {10000, 10100}};
  for (const auto& [place, rounded] : places) EXPECT_EQ(RegHighScore::roundedPlace(place), rounded) << place;

  // The gate needs a position above 0, a result that was added and no repetition. Positions 0, -1
  // and NaN keep it shut even for a newly added result.
  struct Gate {
    double position;
    bool addedIt, repeated, passes;
  };
  const Gate gates[] = {{0, true, false, false}, {1, true, false, true},  {5, false, false, false},
                        {5, true, true, false},  {-1, true, false, false}, {NAN, true, false, false}};
  for (const Gate& g : gates)
    EXPECT_EQ(RegHighScore::shareGate(g.position, g.addedIt, g.repeated), g.passes) << g.position;

  // In a list of 30 a rounded place of 20 opens the prompt and 30 does not, while with 100 entries
  // even 160 opens it. The place must also improve on the old one: 10 after 20 opens, 20 after 20
  // does not, and an old place of -1 is no obstacle. Without a profile the prompt stays shut.
  struct Prompt {
    double rounded, oldplace;
    bool profile;
    std::size_t listSize;
    bool opens;
  };
  const Prompt prompts[] = {{30, -1, true, 30, false},  {20, -1, true, 30, true}, {160, -1, true, 100, true},
                            {20, 20, true, 100, false}, {10, 20, true, 100, true}, {20, -1, false, 100, false}};
  for (const Prompt& p : prompts)
    EXPECT_EQ(RegHighScore::opensSharePrompt(p.rounded, p.oldplace, p.profile, p.listSize), p.opens)
        << p.rounded << " after " << p.oldplace << " in " << p.listSize;
}

TEST(HighScoreRows, FlagsScoresAndTimesShowAsTheListsShowThem) {
  // Country codes match in either case, and one without a flag gives nullopt instead of some
  // default frame.
  const std::pair<const char*, std::optional<int>> flags[] = {
      {"DE", 55}, {"de", 55}, {"fam", 68}, {"zw", 242}, {"ad", 1}, {"uk", std::nullopt}, {"none", std::nullopt},
      {"", std::nullopt}};
  for (const auto& [code, frame] : flags) EXPECT_EQ(Ip2Flag::frameOf(code), frame) << code;

  // The shown score is a fiftieth of the stored one, rounded: 574 / 50 = 11.48 shows 11 and 575 /
  // 50 = 11.5 shows 12. Scores held as text, as the server's answers leave them, go the same way.
  const std::pair<json, const char*> scores[] = {{574, "11"}, {575, "12"}, {624, "12"}, {"846563", "16931"}};
  for (const auto& [score, shown] : scores) EXPECT_EQ(HiscoreLine::shownScore(score), shown) << score;
  // Below 1000 seconds the decimal is kept; from there on the time is rounded to whole seconds, so
  // 1000.4 shows 1000s and 1000.5 shows 1001s.
  const std::pair<json, const char*> times[] = {
      {999.9, "999.9s"}, {1000.4, "1000s"}, {1000.5, "1001s"}, {"83.4", "83.4s"}, {100, "100s"}};
  for (const auto& [time, shown] : times) EXPECT_EQ(HiscoreLine::shownTime(time), shown) << time;
}

// The dialog of a tall-class controller, its pages talking to a score-server double.
class HighScorePages : public ScreenFixture {
 protected:
  // The controller is held back until build(), so that a test can still change answers or stored
  // data before the first requests go out. The check key and the enciphered answer belong
  // together: changing only one of them breaks the handshake. The country code reappears as "myIP"
  // in the write request and at the end of the stored last score.
  void SetUp() override {
    rt::Config::instance().resetToBuiltIns();
    constructController = false;
    ScreenFixture::SetUp();
    server.useAsScoreServer();
    rt::Config::instance().set("key_check", "Ab12Cd34");
    server.answer("check?", "code=" + rt::UrlCoding::escape("QVmpxF5NqKHNGkWAjohsUQ=="));  // "x7o4412o99"
    server.answer("readscoreNew?", "cant=1&altName0=Ann&score0=900&time0=8.5&ip0=de&position=0");
    server.answer("writeresults?", "name=Tom&score=846563&time=83.4");
    SmaatoProvider::countryCode = "de";
  }
  // The country code and the configuration are static and outlive the fixture, so both are put
  // back for the tests that follow.
  void TearDown() override {
    SmaatoProvider::countryCode = "non";
    ScreenFixture::TearDown();
    rt::Config::instance().resetToBuiltIns();
  }
  void build() {
    sp->construct();
    settle();
  }
  // Lets every request answer, with the clock standing still.
  void settle() {
    // A failed ASSERT here leaves only settle(), not the calling test, which then goes on with
    // requests still open.
    auto& board = *sp->highScore();
    ASSERT_TRUE(pumpUntil([&] {
      return board.page(0).requestsInFlight() + board.page(1).requestsInFlight() + board.page(2).requestsInFlight() == 0;
    }));
    // Moves the clock a little once the answers are in, so this is the only test time a call to
    // settle() uses up.
    advance(20);
  }
  ScoreServerDouble server;
};

// Compares the deciphered request text as a whole, so the order of the parameters and their
// escaping are fixed as well as their values.
TEST_F(HighScorePages, TheListAndWriteRequestsCarryExactlyEscapedParameters) {
  build();
  EXPECT_EQ(server.requestsTo("check?").size(), 3u) << "one handshake per page on a first start";
  const auto handshake = server.requestsTo("check?")[0];
  EXPECT_EQ(handshake.param("word"), "moor");
  EXPECT_EQ(RegHighScore::ip, "4412");
  EXPECT_EQ(storedState("lastSecret"), json::array({"x7o4412o99", "4412"}));
  const auto lists = server.requestsTo("readscoreNew?");
  ASSERT_EQ(lists.size(), 3u);
  // The three pages' requests are told apart by their list name, so the test does not depend on
  // which page asks first.
  const auto easy = std::find_if(lists.begin(), lists.end(), [](const auto& r) { return r.param("theID") == "lexmoorVantorEasy"; });
  ASSERT_NE(easy, lists.end());
  EXPECT_EQ(*easy->plainText, "&ip=4412&theID=lexmoorVantorEasy&code=LX18fe9e029311b0a7446210a9be11edad");

  struct Case {
    const char* name;
    const char* escapedName;
  };
  // Escaping works on UTF-8 bytes, two per Cyrillic letter here, and a space becomes %20 instead
  // of a plus sign. The dot is escaped too, which is why the time 83.4 appears as 83%2E4 below.
  const Case cases[] = {{"Tom & Jerry", "Tom%20%26%20Jerry"}, {"Иван", "%D0%98%D0%B2%D0%B0%D0%BD"}};
  for (const Case& c : cases) {
    const auto before = server.requestsTo("writeresults?").size();
    sp->highScore()->page(2).add(c.name, 846563, 12, 83.4);
    settle();
    const auto writes = server.requestsTo("writeresults?");
    ASSERT_EQ(writes.size(), before + 1) << c.name;
    EXPECT_EQ(*writes.back().plainText,
              std::string("&clicks=12&code=96ddc498ff571947c14ff0223f6f0bce846563LX8766703e6ca59960d64a703f251c9ad9") +
                  "&name=" + c.escapedName + "&timePlayed=83%2E4&score=846563&ip=4412&theID=lexmoorVantorHard&myIP=de")
        << c.name;
    EXPECT_EQ(writes.back().param("name"), c.name);
  }
  // The write's answer names the stored entry, and the next list request looks for it.
  const auto after = server.requestsTo("readscoreNew?").back();
  // The last name written was "Иван" but the double answers "Tom" to every write, so finding "Tom"
  // here shows that the search follows the answer and not the name sent.
  EXPECT_EQ(after.param("findName"), "Tom");
  EXPECT_EQ(after.param("findScore"), "846563");
  EXPECT_EQ(after.param("findTime"), "83.4");
  EXPECT_EQ(after.param("findIP"), "4412");
  EXPECT_EQ(sp->highScore()->page(2).onlineList.size(), 1u);
}

// The stored scores rise from 1000 (p0) to 1100 (p100), so the list also has to be put in
// descending order. After the cut p100 to p1 fill places 0 to 99, p0 is gone, and the new result
// stays at index 100 although its score of 3 is lower than p0's.
TEST_F(HighScorePages, AFullListKeepsTheBestHundredAndTheNewResult) {
  json stored = json::array();
  for (int i = 0; i < 101; ++i) {
    std::string name = "p";
    name += std::to_string(i);
    stored.push_back(json::array({name, 1000 + i, 5, 10.0}));
  }
  store("lexmoorVantorEasyv2", stored);
  build();
  auto& page = sp->highScore()->page(0);
  page.add("low", 3, 7, 99.5);
  ASSERT_EQ(page.list.size(), 101u);
  EXPECT_EQ(page.list[0][0], "p100");
  EXPECT_EQ(page.list[99][0], "p1") << "the lowest of the old list went";
  EXPECT_EQ(page.list[100][0], "low");
  // The local record ends with the zero-based index in the list; the other one has -1 in that
  // place, followed by the country code. Both hold the time as text.
  EXPECT_EQ(storedState("lastLocalScorelexmoorVantorEasy"), json::array({"low", 3, "99.5", 100}));
  EXPECT_EQ(storedState("lastScorelexmoorVantorEasy"), json::array({"low", 3, "99.5", -1, "de"}));
  EXPECT_EQ(storedState("lexmoorVantorEasyv2").size(), 101u);
}

TEST_F(HighScorePages, AServerThatKeepsRefusingIsAskedAgainAfterGrowingPausesOnly) {
  server.answer("readscoreNew?", "ipError=1");
  build();
  std::size_t handshakes = server.requestsTo("check?").size();
  EXPECT_EQ(handshakes, 3u);
  advance(900);
  settle();
  EXPECT_EQ(server.requestsTo("check?").size(), handshakes) << "no handshake before the first pause is over";
  // Covers an hour of test time in steps of ten seconds. Settling after each step lets a retry
  // that fell due get its refusal before the clock moves on.
  for (int step = 0; step < 360; ++step) {
    advance(10000);
    settle();
  }
  handshakes = server.requestsTo("check?").size();
  // The limit is the three first handshakes plus the allowed retries, with two to spare.
  EXPECT_LE(handshakes, 3u + RegHighScore::kMaxRetries + 2) << "the retries stop";
  EXPECT_GT(handshakes, 4u);
  EXPECT_EQ(RegHighScore::ip, "4412");

  // The server comes back: the next showing's requests go through again.
  server.answer("readscoreNew?", "cant=0&position=0");
  // Loading the lists anew gets through even after the retries have run out. An answer with no
  // entries still leaves an array, which is how a loaded empty list differs from one not loaded.
  for (int i = 0; i < NewHighScore::difficulties; ++i) sp->highScore()->page(i).loadDayLeaders();
  settle();
  EXPECT_TRUE(sp->highScore()->page(0).onlineList.is_array());
}

TEST_F(HighScorePages, AHandshakeWithoutIdentifierIsAFailureAndTheScoreWaitsForTheNext) {
  // Enciphered with the key the game uses, so the answer deciphers properly and fails only because
  // "abc" has no letter "o".
  server.answer("check?", "code=" + rt::UrlCoding::escape(RequestEncoding::encrypt("abc", RequestEncoding::key_check())));
  build();
  EXPECT_FALSE(RegHighScore::tt);
  EXPECT_TRUE(storedState("lastSecret").is_null()) << "no lock-out for later runs";
  auto& page = sp->highScore()->page(1);
  page.add("Kim", 1000, 4, 20);
  // The score is held by the page and no write request goes out, since such a request needs the
  // identifier that the handshake has not delivered.
  EXPECT_EQ(page.pendingScores(), 1u);
  EXPECT_TRUE(server.requestsTo("writeresults?").empty());

  server.answer("check?", "code=" + rt::UrlCoding::escape("QVmpxF5NqKHNGkWAjohsUQ=="));
  // The longest pause is enough for the next retry to fall due, however far the pauses have grown.
  advance(RegHighScore::kLongestRetryMs);
  settle();
  EXPECT_EQ(RegHighScore::ip, "4412");
  const auto writes = server.requestsTo("writeresults?");
  ASSERT_EQ(writes.size(), 1u) << "written once the handshake holds";
  EXPECT_EQ(writes[0].param("name"), "Kim");
  EXPECT_EQ(page.pendingScores(), 0u);
}

TEST_F(HighScorePages, TheDialogStepsThroughItsPagesAndOffersOnlineOnlyWithAList) {
  // Failing list requests keep the online lists empty, so the test decides by hand which page has
  // one.
  server.fault("readscoreNew?", ScoreServerDouble::Fault::Status500);
  build();
  Settings::difficulty = "2";
  auto board = sp->highScore();
  layer->addChild(sp);
  sp->showHighScore();
  advance(300);
  ASSERT_EQ(Lexmoor::menuStatus, "highScore");
  EXPECT_EQ(NewHighScore::indi, 2) << "opens on the difficulty played";
  EXPECT_TRUE(board->onlineButton->isDeactivated());
  board->page(0).onlineList = json::array();
  board->onlineLoaded(0);
  EXPECT_TRUE(board->onlineButton->isDeactivated()) << "another page's list does not count";

  struct Step {
    const char* action;
    int indi;
    bool online;
  };
  // Page 0 alone has an online list. Stepping wraps at both ends: next goes from 2 to 0 and prev
  // from 0 to 2. Leaving page 0 while online falls back to the local list, and returning to it
  // does not switch online on again.
  const Step steps[] = {{"next", 0, false}, {"online", 0, true}, {"prev", 2, false}, {"next", 0, false},
                        {"online", 0, true}, {"next", 1, false}, {"local", 1, false}};
  for (const Step& s : steps) {
    const std::string a = s.action;
    if (a == "next") board->showNext();
    if (a == "prev") board->showPrev();
    if (a == "online") board->showOnline();
    if (a == "local") board->showLocal();
    EXPECT_EQ(NewHighScore::indi, s.indi) << a;
    EXPECT_EQ(board->online, s.online) << a;
    EXPECT_EQ(board->page(s.indi).parent(), board.get()) << a;
  }
  Settings::difficulty = "0";
}

// Closing may be triggered by either key edge, yet a full press must not close twice. The cases
// reopen the same dialog, which also shows that a closed one can be shown and closed again.
TEST_F(HighScorePages, BackClosesTheDialogExactlyOnceWhicheverKeyEdgeComes) {
  build();
  layer->addChild(sp);
  advance(3000);  // the first puzzle waits under its overlay
  struct Case {
    const char* name;
    bool down, up;
  };
  const Case cases[] = {{"down and up", true, true}, {"a lone up", false, true}, {"a lone down", true, false}};
  for (const Case& c : cases) {
    int closed = 0;
    auto board = sp->highScore();
    const auto id = board->addEventListener(NewHighScore::HISCORE_DONE, [&](rt::Event&) { ++closed; });
    sp->showHighScore();
    advance(300);
    if (c.down) stage->keyDown(rt::Keyboard::BACK);
    if (c.up) stage->keyUp(rt::Keyboard::BACK);
    advance(300);
    EXPECT_EQ(closed, 1) << c.name;
    EXPECT_FALSE(board->stage()) << c.name;
    EXPECT_EQ(Lexmoor::menuStatus, "mainScreen") << c.name;
    // The listener holds a reference to this round's counter, so it has to go before the counter
    // does.
    board->removeEventListener(id);
  }
}

}  // namespace
}  // namespace lexmoor::test
