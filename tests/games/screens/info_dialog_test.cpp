/*
 * Checks the overlay's info dialog: the challenges it loads from the score server, the exclamation
 * mark on the info button and the stored figures. The value of indi, 0 to 2, chooses the list that
 * onlineData() returns and the figures in the row. loadData() asks the server only when a social
 * player is set; readChallenges() turns three texts into lists directly, without a server.
 */
#include <gtest/gtest.h>

#include "doubles/NetworkPump.h"
#include "doubles/ScoreServerDouble.h"
#include "facebookScore/FacebookScreen.h"
#include "facebookScore/RegHighScore.h"
#include "games/lexmoor/over/InfoDialog.h"
#include "games/lexmoor/over/InfoElement.h"
#include "games/lexmoor/over/InfoLight.h"
#include "games/lexmoor/over/OverBlur.h"
#include "games/lexmoor/statistics/Statistics.h"
#include "games/screens/ScreenFixture.h"
#include "common/ui/EditorArt.h"

namespace lexmoor::test {
namespace {
using Lists = std::vector<std::vector<std::string>>;

class InfoDialogTest : public ScreenFixture {
 protected:
  // Both values are static, so one left set would carry over into the next test of the same
  // process.
  void TearDown() override {
    FacebookScreen::me = nullptr;
    RegHighScore::ip.reset();
    ScreenFixture::TearDown();
  }
  InfoDialog& info() { return *sp->overBlur()->infoDialog(); }
  bool markShown() {
    auto mark = EditorArt::clip(*sp->overBlur()->infoButton()->art(), "exclamation_mc");
    return mark && mark->visible();
  }
  // Reads the lists by setting indi to each value in turn and leaves it at 2, so a test that needs
  // another one has to set it afterwards.
  Lists lists() {
    Lists out;
    for (int d = 0; d < 3; ++d) {
      info().indi = d;
      out.push_back(info().onlineData());
    }
    return out;
  }
};

TEST_F(InfoDialogTest, ChallengeAnswersBecomeListsAndTheMark) {
  // A lone ö says that there are no challenges and becomes a dash; ▄ separates one challenge from
  // the next. An empty text is not the same as none: it gives one empty entry and counts for the
  // mark.
  const std::string none = "\u00f6", mark = "\u2584";
  struct Case {
    const char* what;
    std::string zero, one, two;
    Lists lists;
    bool shown;
  };
  const Case cases[] = {
      {"none anywhere", none, none, none, {{"-"}, {"-"}, {"-"}}, false},
      {"two for normal", none, "Anna 41s" + mark + "Ben 52s", none, {{"-"}, {"Anna 41s", "Ben 52s"}, {"-"}}, true},
      {"an empty text", none, none, "", {{"-"}, {"-"}, {""}}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(info().readChallenges(c.zero, c.one, c.two), c.shown) << c.what;
    EXPECT_EQ(lists(), c.lists) << c.what;
  }
}

TEST_F(InfoDialogTest, AtMostElevenChallengesAreShown) {
  std::string twelve;
  // Builds c1▄c2 and so on up to c12, so with a limit of eleven it is the last, c12, that is
  // dropped.
  for (int i = 1; i <= 12; ++i) twelve += (i > 1 ? "\u2584" : "") + std::string("c") + std::to_string(i);
  info().readChallenges(twelve, "\u00f6", "\u00f6");
  info().indi = 0;
  info().showStatistics();
  EXPECT_EQ(info().row()->challengeTexts().size(), 11u);
  EXPECT_EQ(info().row()->challengeTexts().back(), "c11");
}

TEST_F(InfoDialogTest, WithoutASocialPlayerNothingIsAskedAndAnswersSetTheMark) {
  ScoreServerDouble server;
  server.useAsScoreServer();
  // Unescaped, the three texts are ö, x▄y and ö, so only the middle list gets entries.
  server.answer("getChallenges", "challenges0=%C3%B6&challenges1=x%E2%96%84y&challenges2=%C3%B6");
  info().loadData();
  EXPECT_TRUE(server.requestsTo("getChallenges").empty());
  EXPECT_EQ(lists(), (Lists{{"-"}, {"-"}, {"-"}}));
  EXPECT_FALSE(markShown());

  // The first item, 1001, is what has to arrive as the facebook parameter.
  FacebookScreen::me = nlohmann::json::array({"1001", "Anna"});
  info().loadData();
  ASSERT_TRUE(pumpUntil([&] { return markShown(); }));
  const auto seen = server.requestsTo("getChallenges");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].param("ip"), "null");  // no handshake yet
  EXPECT_EQ(seen[0].param("id"), "lexmoorVantorMax");
  EXPECT_EQ(seen[0].param("facebook"), "1001");
  EXPECT_EQ(seen[0].param("platform"), "ios");
  EXPECT_EQ(lists()[1], (std::vector<std::string>{"x", "y"}));

  server.fault("getChallenges", ScoreServerDouble::Fault::Status500);
  info().loadData();
  // The failed load puts the lists back to a dash, and that change is the sign that the error has
  // been handled.
  ASSERT_TRUE(pumpUntil([&] { return lists()[1] == std::vector<std::string>{"-"}; }));
  EXPECT_TRUE(markShown()) << "an error leaves the mark as it was";
}

TEST_F(InfoDialogTest, ArrowsWrapAndTheDigestShowsTheFigures) {
  // The row below draws on both stores: 83.4 keeps its decimal, 95 is shown without one, and 52 is
  // the only item of the second store.
  store("mystasi32", nlohmann::json::array({100, 95, 83.4, 95.0, 3, 1}));
  store("mystasiWords32", nlohmann::json::array({52}));
  layer->addChild(sp->overBlur()->infoDialog());
  advance(200);
  EXPECT_EQ(Lexmoor::menuStatus, "info");
  EXPECT_EQ(info().indi, 2);
  using Pair = std::pair<std::string, std::string>;
  EXPECT_EQ(info().row()->figureTexts(),
            (std::vector<Pair>{{"83.4s ", "(95s)"}, {"52", ""}, {"3 ", "(1)"}}));
  auto next = info().getChildByName("next_mc2");
  ASSERT_NE(next, nullptr);
  next->dispatchEvent("interaction");
  // The arrows wrap over three values: next goes from 2 to 0, and prev from 0 back to 2.
  EXPECT_EQ(info().indi, 0);
  // Nothing was stored for this value of indi, so dashes stand in place of figures.
  EXPECT_EQ(info().row()->figureTexts()[0], (Pair{"- ", "(-)"}));
  info().getChildByName("prev_mc2")->dispatchEvent("interaction");
  EXPECT_EQ(info().indi, 2);
}

}  // namespace
}  // namespace lexmoor::test
