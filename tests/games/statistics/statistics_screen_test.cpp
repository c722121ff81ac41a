/*
 * Checks the statistics page in its two views, the local one fed from the stores and the global
 * one fed by a score server double. Static record keeping in Statistics supplies both, and the
 * page turns it into pairs of text, the figure without hints and the one with hints in brackets.
 * Answers arrive asynchronously, so the tests pump until onlineLoaded is set before they read
 * global figures. That flag also decides whether the global button can be used.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/ui/buttons/NewButton.h"
#include "doubles/NetworkPump.h"
#include "doubles/ScoreServerDouble.h"
#include "facebookScore/RegHighScore.h"
#include "games/lexmoor/statistics/StasiElement.h"
#include "games/lexmoor/statistics/Statistics.h"
#include "games/screens/ScreenFixture.h"

namespace lexmoor::test {
namespace {
using nlohmann::json;
using Texts = std::vector<std::pair<std::string, std::string>>;

class StatisticsScreenTest : public ScreenFixture {
 protected:
  // Identifier and loaded flag are static; left set, they would let the next test upload or switch
  // to the global view without a handshake or an answer of its own.
  void TearDown() override {
    RegHighScore::ip.reset();
    Statistics::onlineLoaded = false;
    ScreenFixture::TearDown();
  }
  Statistics& screen() { return *sp->stasi; }
  // Shows the statistics afresh before reading, so that figures added since the last call are
  // included.
  Texts values() {
    screen().showStatistics();
    return screen().row()->valueTexts();
  }
  // The tall frame's buttons carry a 2 after their names.
  rt::DisplayObject& button(const std::string& name) {
    auto b = screen().getChildByName(name);
    return b ? *b : *screen().getChildByName(name + "2");
  }
  void show() {
    layer->addChild(sp->stasi);
    advance(200);
  }
};

TEST_F(StatisticsScreenTest, ValueTextsOfTheLocalView) {
  // The order is average, best, words, started, finished and share finished. Missing times and a
  // share without any start show a dash, while counts show 0.
  EXPECT_EQ(values(), (Texts{{"- ", "(-)"}, {"- ", "(-)"}, {"0", ""}, {"0", ""}, {"0 ", "(0)"}, {"- ", ""}}));
  Statistics::addOnePuzzle("2");
  for (int i = 0; i < 15; ++i) Statistics::addOneWord("2");
  Statistics::addStatistics(42.3, false, "2");
  EXPECT_EQ(values(), (Texts{{"42.3s ", "(-)"}, {"42.3s ", "(-)"}, {"15", ""}, {"1", ""}, {"1 ", "(0)"}, {"100% ", ""}}));
  Statistics::addOnePuzzle("2");
  Statistics::addOnePuzzle("2");
  Statistics::addStatistics(30, true, "2");
  // Three puzzles were started and two finished, one of them with a hint: both kinds count towards
  // the share, 2 / 3 = 66.7%.
  EXPECT_EQ(values()[5].first, "66.7% ");
  // The two averages are kept apart, so the solve with hints leaves 42.3 as it was.
  EXPECT_EQ(values()[0], (std::pair<std::string, std::string>{"42.3s ", "(30s)"}));
}

TEST_F(StatisticsScreenTest, OneRecentTimeLeavesTheCurveOut) {
  Statistics::addStatistics(42.3, false, "2");
  values();
  EXPECT_FALSE(screen().row()->curveShown());
  const auto without = screen().row()->blockTops();  // average, best, words, weekly words, ...
  Statistics::addStatistics(50, false, "2");
  values();
  EXPECT_TRUE(screen().row()->curveShown());
  const auto with = screen().row()->blockTops();  // average, curve, best, ...
  // The curve adds one block, so from index 1 on the tops of the two layouts are shifted by one
  // against each other.
  ASSERT_EQ(with.size(), without.size() + 1);
  EXPECT_DOUBLE_EQ(with[1], without[1]);  // the curve takes the best time's place ...
  EXPECT_GT(with[2] - without[1], 200);   // ... and the best time moves below it
}

TEST_F(StatisticsScreenTest, StepsWrapAndLocalReturnsToThePreferredDifficulty) {
  show();
  EXPECT_EQ(screen().indi, 2);
  EXPECT_EQ(Lexmoor::menuStatus, "statistics");
  auto tapButton = [this](rt::DisplayObject& b) { b.dispatchEvent("interaction"); };
  struct Step {
    const char* button;
    // The index runs over 0, 1 and 2. From 2 the next is 0, and from 0 the previous is 2.
    int indi;
  } steps[] = {{"next_mc", 0}, {"next_mc", 1}, {"prev_mc", 0}, {"prev_mc", 2}};
  for (const auto& s : steps) {
    tapButton(button(s.button));
    EXPECT_EQ(screen().indi, s.indi) << s.button;
  }
}

TEST_F(StatisticsScreenTest, TheGlobalButtonWaitsForAnAnswerAndTheViewsSwitch) {
  ScoreServerDouble server;
  server.useAsScoreServer();
  // In the answer, # parts the figure without hints from the one with hints, a dash parts the
  // entries of a series, and the digit at the end of a name is the difficulty. Nothing is sent for
  // difficulty 2.
  server.answer("getStats", "avg0=40#50&best0=30#35&noWords0=120&wordsDaily0=3-5-0&noStarted0=9&noFinished0=7#2"
                            "&noFinishedDaily0=1-0-2&avg1=1#2&noFinished1=7#2");
  EXPECT_TRUE(screen().globalButton()->isDeactivated());
  // The local button is off because its view is already the one shown, the global one because
  // there is no answer yet.
  EXPECT_TRUE(screen().localButton()->isDeactivated());
  Statistics::getOnlineStats();
  ASSERT_TRUE(pumpUntil([] { return Statistics::onlineLoaded; }));
  EXPECT_FALSE(screen().globalButton()->isDeactivated());
  const auto& easy = Statistics::onlineStat[0];
  EXPECT_EQ(easy.wordsDaily, (std::vector<double>{3, 5, 0}));
  EXPECT_EQ(Statistics::onlineStat[1].finished, 7);
  EXPECT_EQ(Statistics::onlineStat[1].finishedHints, 2);
  // Difficulty 2 was not in the answer, so its figures are not a number, which keeps them apart
  // from a true 0.
  EXPECT_TRUE(std::isnan(Statistics::onlineStat[2].averageTime));
  EXPECT_TRUE(std::isnan(Statistics::onlineStat[2].averageTimeHints));

  screen().globalButton()->dispatchEvent("interaction");
  EXPECT_TRUE(screen().online);
  EXPECT_FALSE(screen().localButton()->isDeactivated());
  EXPECT_TRUE(screen().globalButton()->isDeactivated());
  // Steps from difficulty 2 round to 0.
  button("next_mc").dispatchEvent("interaction");  // difficulty 0: the answer's figures
  EXPECT_EQ(values(), (Texts{{"40s ", "(50s)"}, {"30s ", "(35s)"}, {"120", ""}, {"9", ""}, {"7 ", "(2)"}, {"100% ", ""}}));
  screen().localButton()->dispatchEvent("interaction");
  EXPECT_FALSE(screen().online);
  // Returning to the local view also goes back to the preferred difficulty, although 0 was shown a
  // moment ago.
  EXPECT_EQ(screen().indi, 2);
  EXPECT_FALSE(screen().globalButton()->isDeactivated());
}

TEST_F(StatisticsScreenTest, AShowingOnALaterDayAsksAgainFromTheLocalView) {
  ScoreServerDouble server;
  server.useAsScoreServer();
  server.answer("getStats", "avg0=40#50");
  Statistics::getOnlineStats();
  ASSERT_TRUE(pumpUntil([] { return Statistics::onlineLoaded; }));
  screen().globalButton()->dispatchEvent("interaction");
  const auto asked = server.requestsTo("getStats").size();
  show();  // the same day, an answer read: nothing new is asked, the view stays
  EXPECT_TRUE(screen().online);
  EXPECT_EQ(server.requestsTo("getStats").size(), asked);
  // The page has to leave the layer first, so that the next show puts it there anew and counts as
  // another showing.
  layer->removeChild(sp->stasi);
  // 86,400,000 ms is one day.
  clock->setWallMs(clock->wallMs() + 86'400'000);
  // Holding the answer back keeps the state between request and reply open long enough to check:
  // local view, global button off, nothing loaded.
  server.holdAnswers();
  show();
  EXPECT_FALSE(screen().online);
  EXPECT_TRUE(screen().globalButton()->isDeactivated());
  EXPECT_FALSE(Statistics::onlineLoaded);
  server.releaseAnswers();
  ASSERT_TRUE(pumpUntil([] { return Statistics::onlineLoaded; }));
  EXPECT_FALSE(screen().globalButton()->isDeactivated());
}

TEST_F(StatisticsScreenTest, AParseTableOfTheGlobalAnswer) {
  // Reads one answer for two difficulties: 2 with broken or empty parts, and 0, for which it holds
  // nothing. Bad parts turn into "not a number" one by one, without spoiling their neighbours: in
  // x#3 the second half is still read as 3.
  const auto answer = *rt::URLVariables::parse("avg2=&best2=x#3&noWords2=12.5&wordsDaily2=&noFinished2=4");
  const auto r = Statistics::onlineRecord(answer, 2);
  EXPECT_EQ(r.averageTime, 0);             // an empty part is 0
  EXPECT_TRUE(std::isnan(r.averageTimeHints));  // a missing part is not a number
  EXPECT_TRUE(std::isnan(r.averageBest));   // text that is no number
  EXPECT_EQ(r.averageBestHints, 3);
  EXPECT_EQ(r.words, 12.5);
  EXPECT_EQ(r.wordsDaily, (std::vector<double>{0}));
  EXPECT_TRUE(std::isnan(r.finishedHints));
  EXPECT_EQ(Statistics::onlineRecord(answer, 0).finishedDaily.size(), 1u);  // a series has one entry at least
}

TEST_F(StatisticsScreenTest, AFinishIsUploadedOnlyWithAHandshakeIdentifier) {
  ScoreServerDouble server;
  server.useAsScoreServer();
  server.answer("registerStats", "ok=1");
  Statistics::addOnePuzzle("1");
  Statistics::addStatistics(42.3, false, "1");  // no identifier yet: nothing goes out
  RegHighScore::ip = "u&1=2";
  // The -1 stands for a time not yet set, here the one with hints. The identifier is escaped, & as
  // %26 and = as %3D, since it would otherwise break up the request; the double gets it back
  // unescaped below.
  const std::string expected =
      "&pass=" + RequestEncoding::requestPassword() +
      "&ip=u%261%3D2&id=lexmoorVantor&difficulty=1&best=42.3#-1&sumAvg=42.3#-1&noFinished=1#0&noStarted=1"
      "&wordsNoTotal=0&wordsNoThis=0";
  EXPECT_EQ(Statistics::registerStatsText("1", 0), expected);
  Statistics::addStatistics(30.1, false, "1");
  ASSERT_TRUE(pumpUntil([&] { return !server.requestsTo("registerStats").empty(); }));
  const auto seen = server.requestsTo("registerStats");
  // Exactly one request: the finish before the identifier was not sent later, and building the
  // text alone sends nothing.
  ASSERT_EQ(seen.size(), 1u);
  // The sum covers both finishes, 42.3 + 30.1 = 72.4, so the one that was not uploaded is still
  // counted.
  EXPECT_EQ(seen[0].param("sumAvg"), "72.4#-1");
  EXPECT_EQ(seen[0].param("noFinished"), "2#0");
  EXPECT_EQ(seen[0].param("ip"), "u&1=2");
}

}  // namespace
}  // namespace lexmoor::test
