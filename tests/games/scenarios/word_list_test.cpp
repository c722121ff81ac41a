#include <gtest/gtest.h>

#include "doubles/NetworkPump.h"
#include "doubles/ScoreServerDouble.h"
#include "doubles/ScriptedExtensionContext.h"
#include "games/lexmoor/menu/Menu.h"
#include "games/lexmoor/menu/MenuRow.h"
#include "games/scenarios/GameScenario.h"
#include "nativeExtensions/myAD/MyAD.h"
#include "runtime/config/Config.h"

namespace lexmoor::test {
namespace {

// Where the magnifier stands over the first letter of word k.
rt::Point hintPlaceOf(GameScenario& s, int k) {
  const auto& place = s.game().wordsPlaceInfo().at(k);
  return {double(int(place.x * TableCell::awidth + TableCell::awidth / 2.0)),
          double(int(place.y * TableCell::aheight + TableCell::aheight / 2.0))};
}

// The term a tap on an English row sends.
std::string termOf(const MenuRow& row) {
  std::string term = row.content();
  for (auto& ch : term) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return term;
}

class WordListTap : public GameScenario {
 protected:
  void play() {
    start();
    waitForPuzzle();
    startPlaying();
  }
  // A row takes taps on its word only, which a short word leaves narrower than the row.
  rt::Point onWord(const MenuRow& row) const {
    const auto box = row.getBounds(host->stage().getChildAt(0).get());
    const double share = row.rowWidth() / row.getBounds(&row).width;
    return {box.x + box.width * share / 2, box.y + box.height / 2};
  }
  void tapRow(int k) {
    const auto on = onWord(*game().menu()->rows().at(k));
    host->tap(on.x, on.y);
    host->frames(1);
  }
  std::shared_ptr<rt::DisplayObject> magnifier() { return host->find("root/lexmoor/puzzle/searchTable/linse"); }
  bool magnifierOver(int k) {
    const auto m = magnifier();
    const auto at = hintPlaceOf(*this, k);
    return m && m->x() == at.x && m->y() == at.y;
  }
};

TEST_F(WordListTap, TheNextHintShowsTheTappedWordThenAnyWordAgain) {
  play();
  tapRow(9);
  game().searchTable()->showHint();
  EXPECT_TRUE(magnifierOver(9));
  EXPECT_EQ(dump()["hints"], 1);
  // The same tap serves one hint; later ones go to any word not found yet.
  bool elsewhere = false;
  for (int i = 0; i < 8 && !elsewhere; ++i) {
    game().searchTable()->showHint();
    elsewhere = !magnifierOver(9);
  }
  EXPECT_TRUE(elsewhere);
}

TEST_F(WordListTap, ATappedWordAlreadyFoundIsNeverTheHint) {
  play();
  dragWord(4);
  tapRow(4);
  for (int i = 0; i < 10; ++i) {
    game().searchTable()->showHint();
    ASSERT_TRUE(magnifier());
    EXPECT_FALSE(magnifierOver(4));
  }
}

// The word list asks the score server for a translation into the device's language.
class Translation : public WordListTap {
 protected:
  void SetUp() override {
    WordListTap::SetUp();
    rt::Config::instance().resetToBuiltIns();
    server.useAsScoreServer();
  }
  void TearDown() override {
    MyAD::extContext.reset();
    WordListTap::TearDown();
    rt::Config::instance().resetToBuiltIns();
  }
  void playOnAGermanDevice() {
    play();
    MyAD::extContext = std::make_shared<ScriptedExtensionContext>(
        std::map<std::string, nlohmann::json>{{"getLanguageCode", "de"}, {"getCountryCode", "DE"}});
  }
  std::string bubble() { return dump()["bubble"].get<std::string>(); }

  ScoreServerDouble server;
};

TEST_F(Translation, AnAnswerShowsInTheBubbleAndStopsTheDots) {
  playOnAGermanDevice();
  const std::string lower = termOf(*game().menu()->rows()[2]);
  server.answer("translate", "target=de&query=" + lower + "&result=Wort");
  server.holdAnswers();
  tapRow(2);
  EXPECT_NE(bubble().find(".."), std::string::npos) << "dots while waiting";
  server.releaseAnswers();
  ASSERT_TRUE(pumpUntil([&] { return bubble() == "Wort"; }));
  host->advance(3000);
  EXPECT_EQ(bubble(), "Wort") << "the dots have stopped";
  const auto seen = server.requestsTo("translate");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].param("source"), "en");
  EXPECT_EQ(seen[0].param("target"), "de");
  EXPECT_EQ(seen[0].param("term"), lower);
}

TEST_F(Translation, AFailedRequestClearsTheLineAndStopsTheDots) {
  playOnAGermanDevice();
  server.fault("translate", ScoreServerDouble::Fault::Status500);
  server.holdAnswers();
  tapRow(2);
  ASSERT_NE(bubble().find(".."), std::string::npos);
  server.releaseAnswers();
  ASSERT_TRUE(pumpUntil([&] { return bubble().empty(); }));
  host->advance(3000);
  EXPECT_EQ(bubble(), "") << "no dots running on";
}

// Whatever the server answers that is no translation of the term ends the wait as a failure
// does. The dots are looked at while the finger is still down, before any answer is taken in.
TEST_F(Translation, AnAnswerThatIsNoTranslationStopsTheDotsAndClearsTheLine) {
  playOnAGermanDevice();
  const struct {
    const char* what;
    std::string body;
  } cases[] = {
      {"not URL variables", "Service unavailable"},
      {"an HTML page", "<!DOCTYPE html><html lang=\"de\"><body><p>Bad Gateway</p></body></html>"},
      {"another term's translation", "target=de&query=zzzz&result=Falsch"},
      {"no query", "target=de&result=Falsch"},
      {"no target", "query=QUERY&result=Falsch"},
  };
  int row = 0;
  for (const auto& c : cases) {
    auto& tapped = *game().menu()->rows().at(row++);
    std::string body = c.body;
    if (auto at = body.find("QUERY"); at != std::string::npos) body.replace(at, 5, termOf(tapped));
    server.answer("translate", body);
    const auto on = onWord(tapped);
    host->down(on.x, on.y);
    EXPECT_NE(bubble().find(".."), std::string::npos) << c.what << ": dots while waiting";
    EXPECT_TRUE(pumpUntil([&] { return bubble().empty(); })) << c.what;
    host->up(on.x, on.y);
    host->advance(3000);
    EXPECT_EQ(bubble(), "") << c.what << ": no dots running on";
  }
}

TEST_F(Translation, ALongTranslationIsCutToTheBubble) {
  playOnAGermanDevice();
  std::string result;
  while (result.size() < 1'000'000) result += "Wort ";
  server.answer("translate", "target=de&query=" + termOf(*game().menu()->rows()[2]) + "&result=" + result);
  tapRow(2);
  ASSERT_TRUE(pumpUntil([&] { return bubble().starts_with("Wort Wort"); }));
  EXPECT_TRUE(bubble().ends_with("...")) << bubble();
  EXPECT_LT(bubble().size(), 200u);
}

TEST_F(Translation, NoRequestWhenTheDeviceSpeaksTheListsLanguage) {
  play();  // no device extension: the device language counts as English
  tapRow(2);
  host->advance(100);
  EXPECT_TRUE(server.requestsTo("translate").empty());
}

}  // namespace
}  // namespace lexmoor::test
