/*
 * Tests single rows of the tournament list: the place, score, name, medal, mark and picture a row
 * shows for the number it is bound to. The fixture parses a text answer into a
 * FacebookScrollScreen and publishes it through FacebookElement::levelScreen; setNewNumber then
 * binds a row to an entry, and the tests read back what it shows. The player, the friends, the
 * icons and the challenge callback are static, so they are shared between rows and outlast a
 * fixture object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/UiFixture.h"
#include "doubles/NetworkPump.h"
#include "doubles/PageDouble.h"
#include "doubles/PictureBytes.h"
#include "doubles/ScriptedSocialNetwork.h"
#include "facebookScore/FacebookElement.h"
#include "facebookScore/FacebookScreen.h"
#include "facebookScore/FacebookScrollScreen.h"
#include "facebookScore/LoadAvatar.h"
#include "facebookScore/NewHighScore.h"
#include "runtime/display/BitmapData.h"
#include "runtime/net/URLVariables.h"
#include "runtime/text/TextField.h"

namespace lexmoor::test {
namespace {

// Rows bound to a list of the player ("111") and five friends, from one read answer.
class TournamentRowTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    FacebookScreen::me = nlohmann::json::array({"111", "Ann"});
    FacebookScreen::friends = nlohmann::json::array();
    for (const char* id : {"222", "333", "444", "555", "666"})
      FacebookScreen::friends.push_back(nlohmann::json::array({id, std::string("Friend ") + id}));
    list = std::make_shared<FacebookScrollScreen>(nullptr, 480, 500, 1);
    answer("111=24-83.4&222=25-60&333=9000-61&444=5000-62&555=3000-63&lastweek=false");
  }
  void TearDown() override {
    // The network, the player, the friends and the week flag are static and would carry over into
    // the next test, so they are put back along with the list.
    rt::SocialNetwork::install(nullptr);
    FacebookScrollScreen::forgetShared();
    list.reset();
    FacebookScreen::me = nullptr;
    FacebookScreen::friends = nullptr;
    NewHighScore::isFacebookOld = false;
    UiFixture::TearDown();
  }
  void answer(const std::string& text) {
    list->applyAnswer(*rt::URLVariables::parse(text));
    // A row is built without a list, so this static pointer is what links it to the entries. It
    // does not own the list; the fixture does.
    FacebookElement::levelScreen = list.get();
  }
  // Row numbers start at 1, so index 0 becomes row 1, and 0 is free to mean that the id is not in
  // the list.
  int rowOf(const std::string& id) const {
    for (std::size_t i = 0; i < list->list().size(); ++i)
      if (list->list()[i].facebook == id) return static_cast<int>(i) + 1;
    return 0;
  }
  std::shared_ptr<FacebookScrollScreen> list;
  FacebookElement row;
};

TEST_F(TournamentRowTest, ShowsPlaceScoreAndTime) {
  // Sorted: 333 (9000), 444 (5000), 555 (3000), 222 (25), 111 (24), 666 (none).
  struct Case {
    const char* id;
    const char* place;
    const char* score;
  } cases[] = {{"333", "1", "180 / 61s"}, {"222", "4", "1 / 60s"}, {"111", "-", "- / 83.4s"}, {"666", "-", "- / -"}};
  // The shown scores fit points divided by 50 and rounded: 9000 gives 180, 25 gives 0.5 and so 1,
  // 24 gives 0.48 and so 0, shown as "-". Row 111 then has no place either, though it keeps its
  // time; 666 has neither score nor time.
  for (const auto& c : cases) {
    row.setNewNumber(rowOf(c.id));
    EXPECT_EQ(row.placeText(), c.place) << c.id;
    EXPECT_EQ(row.scoreText(), c.score) << c.id;
    EXPECT_EQ(row.nameText(), std::string(c.id) == "111" ? "Ann" : std::string("Friend ") + c.id);
  }
  // The list has six entries, so 7 is the first number past its end.
  row.setNewNumber(7);
  EXPECT_EQ(row.alpha(), 0) << "beyond the list the row is blank";
  row.setNewNumber(ScrollRow::kForget, true);
  EXPECT_EQ(row.alpha(), 0);
}

// The placeholder is the row number modulo 5, plus 1: row 4 gives 5, row 5 gives 1 and row 6 gives
// 2 again.
TEST_F(TournamentRowTest, ShowsThePlaceholderOfItsNumber) {
  const std::pair<int, int> cases[] = {{1, 2}, {2, 3}, {4, 5}, {5, 1}, {6, 2}};
  for (auto [no, placeholder] : cases) {
    row.setNewNumber(no);
    EXPECT_EQ(row.placeholderShown(), placeholder) << no;
  }
}

// Last week's first three places get a medal and no mark; this week the leading friend gets a mark
// and no medal. Row 4 is the player, who gets neither in either week.
TEST_F(TournamentRowTest, MedalsAndChallengeMarks) {
  answer("111=4000-1&222=9000-1&333=7000-1&444=5000-1&lastweek=false");  // 222, 333, 444, 111, 555, 666
  struct Case {
    bool lastWeek;
    int no;
    const char* medal;
    bool mark;
  } cases[] = {
      {true, 1, "gold_mc", false}, {true, 2, "silver_mc", false}, {true, 3, "bronze_mc", false},
      {true, 4, "", false},  // the player's own row
      {true, 5, "", true},   // no score: no medal
      {false, 1, "", true},  {false, 4, "", false},
  };
  for (const auto& c : cases) {
    NewHighScore::isFacebookOld = c.lastWeek;
    // The week flag is not part of the row number, so true is passed to have medal and mark worked
    // out again.
    row.setNewNumber(c.no, true);
    EXPECT_EQ(row.medalShown(), c.medal) << c.no << (c.lastWeek ? " last week" : " this week");
    EXPECT_EQ(row.markShown(), c.mark) << c.no << (c.lastWeek ? " last week" : " this week");
  }
}

TEST_F(TournamentRowTest, AFriendIsChallengedOncePerDayWhicheverRowShowsThem) {
  std::vector<std::string> opened;
  // Joining the arguments into one text lets a single comparison check both the number of calls
  // and their values.
  FacebookElement::showChallenge = [&](const std::string& name, const std::string& id, const std::string& ownName,
                                       const std::string& own) { opened.push_back(name + "/" + id + "/" + ownName + "/" + own); };
  const int friendRow = rowOf("333");
  row.setNewNumber(friendRow);
  row.clicked();
  // The second click must add nothing, as the first one used up this friend's challenge for the
  // day.
  row.clicked();
  EXPECT_EQ(opened, std::vector<std::string>{"Friend 333/333/Ann/111"});
  EXPECT_FALSE(row.markShown());

  // A second row object has seen no click, so a missing mark here must come from memory kept
  // outside the row.
  FacebookElement other;
  other.setNewNumber(friendRow);
  EXPECT_FALSE(other.markShown());
  other.clicked();
  EXPECT_EQ(opened.size(), 1u) << "the memory belongs to the friend";

  row.setNewNumber(rowOf("111"));
  row.clicked();
  EXPECT_EQ(opened.size(), 1u) << "the player's own row challenges nobody";

  // 24 * 3600 * 1000 is 86400000 milliseconds, one full day, after which the friend can be
  // challenged again.
  clock->advance(24 * 3600 * 1000.0);
  other.setNewNumber(friendRow, true);
  EXPECT_TRUE(other.markShown());
  other.clicked();
  EXPECT_EQ(opened.size(), 2u);
  // The callback holds a reference to the local opened, so it must be removed before this function
  // returns.
  FacebookElement::showChallenge = nullptr;
}

TEST_F(TournamentRowTest, ARebindToAFriendWithoutPictureShowsThePlaceholder) {
  // The icon is stored before the row is bound, so the binding finds a picture already there.
  FacebookScrollScreen::icons["333"] = std::make_shared<rt::BitmapData>(100, 100, false, 0xFF3366CC);
  row.setNewNumber(rowOf("333"));
  EXPECT_TRUE(row.pictureShown());
  // The same row object is bound to another friend, and the picture of 333 must not stay on it.
  row.setNewNumber(rowOf("444"));
  EXPECT_FALSE(row.pictureShown());
  EXPECT_NE(row.placeholderShown(), 0);
}

TEST_F(TournamentRowTest, ALongNameIsCutToItsField) {
  auto field = std::make_shared<rt::TextField>();
  rt::TextFormat format;
  format.font = "FreeSans";
  format.size = 28;
  field->setDefaultTextFormat(format);
  field->setWidth(220);
  EXPECT_EQ(FacebookElement::cutName(*field, "Jun Okafor"), "Jun Okafor");
  std::string cut = FacebookElement::cutName(*field, "Ines Calloway-Fitzgerald Montague");
  // Four characters mean that at least one byte of the name is left before the dots, and they keep
  // size() - 3 from wrapping around.
  ASSERT_GE(cut.size(), 4u);
  EXPECT_EQ(cut.substr(cut.size() - 3), "...");
  // rfind with position 0 can match only at the start, so this checks that the cut text without
  // its dots is a prefix of the name.
  EXPECT_EQ(std::string("Ines Calloway-Fitzgerald Montague").rfind(cut.substr(0, cut.size() - 3), 0), 0u);
  field->setText(cut);
  EXPECT_LT(field->textWidth(), 220);
}

// Pictures from the graph: what is loaded and what is remembered as missing for the run.
struct PictureCase {
  // Becomes the suffix of the test name, where GoogleTest accepts only letters, digits and
  // underscores and no repeats.
  const char* name;
  nlohmann::json data;  // "URL" stands for the page double's picture
  bool loaded;
};

class AvatarPicture : public TournamentRowTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(AvatarPicture, IsLoadedOnlyFromTheWeb) {
  PageDouble pages;
  pages.page("/p.png", plainPng(100, 100, 0.2, 0.5, 0.8), "image/png");
  pages.page("/huge.png", plainPng(1000, 1000, 0.2, 0.5, 0.8), "image/png");
  auto network = std::make_shared<ScriptedSocialNetwork>();
  rt::SocialNetwork::install(network);
  nlohmann::json data = GetParam().data;
  // The address is known only once the page double exists, so the table carries a word that is
  // replaced here. The default in value() covers the case without a url.
  if (data.value("url", "") == "URL") data["url"] = pages.baseAddress() + "p.png";
  if (data.value("url", "") == "HUGE") data["url"] = pages.baseAddress() + "huge.png";
  network->graphAnswers["/333/picture"] = {{"data", data}};
  row.setNewNumber(rowOf("333"));
  ASSERT_TRUE(pumpUntil([] { return !LoadAvatar::busy(); }));
  EXPECT_EQ(row.pictureShown(), GetParam().loaded);
  EXPECT_EQ(network->calls.front(), "graph GET /333/picture {\"height\":100,\"redirect\":false,\"width\":100}");
  // Scrolling back to that friend asks nothing more.
  row.setNewNumber(rowOf("444"));
  row.setNewNumber(rowOf("333"));
  ASSERT_TRUE(pumpUntil([] { return !LoadAvatar::busy(); }));
  // Only calls for 333 count, since binding to 444 may ask for that friend's picture. A count of 1
  // in the refused cases too shows that a missing picture is remembered.
  std::size_t asked = 0;
  for (const auto& call : network->calls) asked += call.find("/333/") != std::string::npos;
  EXPECT_EQ(asked, 1u);
}

// A silhouette is refused whether its flag is a boolean or the text "true". The huge picture has
// 1000 * 1000 = 1000000 pixels against 10000 for the accepted one.
INSTANTIATE_TEST_SUITE_P(
    Table, AvatarPicture,
    ::testing::Values(PictureCase{"Picture", {{"url", "URL"}, {"is_silhouette", false}}, true},
                      PictureCase{"SilhouetteBoolean", {{"url", "URL"}, {"is_silhouette", true}}, false},
                      PictureCase{"SilhouetteText", {{"url", "URL"}, {"is_silhouette", "true"}}, false},
                      PictureCase{"FileAddress", {{"url", "file:///etc/passwd"}}, false},
                      PictureCase{"TooManyPixels", {{"url", "HUGE"}}, false},
                      PictureCase{"NoAddress", {{"is_silhouette", false}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexmoor::test
