/*
 * Runs the score server through real requests: handshakes, score lists, statistics, charity,
 * challenges and the weekly tournament. Score tests take a handshake, build proofs from its code,
 * write scores and read the list back, so that storing, ranking and encoding are checked together.
 * Tests move now to let scores age, days pass or a week end, and the server sees the new time on
 * its next request. The statistics and tournament fixtures add helpers for their own requests.
 */
#include <gtest/gtest.h>

#include "server/ScoreStore.h"
#include "server/ServerFixture.h"

namespace {
using lexmoor::ParameterText;
using lexmoor::RequestEncoding;
using lexmoor::server::ScoreStore;

constexpr const char* kEasy = "lexmoorVantorEasy";
constexpr std::int64_t kHourMs = 60LL * 60 * 1000;

class ScoreServerTest : public lexmoor::test::ServerFixture {};

TEST_F(ScoreServerTest, HandshakeThenAWrittenScoreIsInTheListWithItsPosition) {
  Handshake h = handshake();
  Reply empty = readList(h, kEasy);
  ASSERT_EQ(empty.event, "complete");
  EXPECT_EQ(empty.answer.get("cant"), "0");
  EXPECT_EQ(empty.answer.get("position"), "-1");

  // The name holds an "&", which separates the fields of a request, and a two-byte letter, so it
  // tests the escaping in both directions.
  Reply written = writeScore(h, kEasy, "Zoë & Ann", "846563", "83.4");
  ASSERT_EQ(written.event, "complete") << written.errorText;
  EXPECT_EQ(written.answer.get("name"), "Zoë & Ann");
  EXPECT_EQ(written.answer.get("score"), "846563");
  EXPECT_EQ(written.answer.get("time"), "83.4");

  // Name, score and time must be those written, since the server finds the position by them;
  // positions count from 0.
  Reply list = readList(h, kEasy, Own{"Zoë & Ann", "846563", "83.4"});
  ASSERT_EQ(list.event, "complete");
  EXPECT_EQ(list.answer.get("cant"), "1");
  EXPECT_EQ(list.answer.get("altName0"), "Zoë & Ann");
  EXPECT_EQ(list.answer.get("score0"), "846563");
  EXPECT_EQ(list.answer.get("time0"), "83.4");
  EXPECT_EQ(list.answer.get("ip0"), "de");
  EXPECT_EQ(list.answer.get("position"), "0");

  // The single-page dialog reads the same list with "name" + index.
  Reply single = readList(h, kEasy, std::nullopt, "readscore?");
  EXPECT_EQ(single.answer.get("name0"), "Zoë & Ann");
  EXPECT_FALSE(single.answer.has("altName0"));
  // Another player sees the score in the same list, without a position of their own.
  Reply other = readList(handshake(), kEasy, Own{"Bo", "100", "60"});
  EXPECT_EQ(other.answer.get("altName0"), "Zoë & Ann");
  EXPECT_EQ(other.answer.get("position"), "-1");
  // Each page id has a list of its own.
  EXPECT_EQ(readList(h, "lexmoorVantorHard").answer.get("cant"), "0");
}

TEST_F(ScoreServerTest, ListIsBestFirstEqualScoresByArrivalAndAnswersAtMostAHundred) {
  Handshake h = handshake();
  writeScore(h, kEasy, "first", "500", "90");
  writeScore(h, kEasy, "second", "500", "91");
  writeScore(h, kEasy, "best", "700", "50", "");
  Reply list = readList(h, kEasy, Own{"second", "500", "91"});
  EXPECT_EQ(list.answer.get("altName0"), "best");
  EXPECT_FALSE(list.answer.has("ip0"));  // written without a country
  EXPECT_EQ(list.answer.get("altName1"), "first");
  EXPECT_EQ(list.answer.get("altName2"), "second");
  EXPECT_EQ(list.answer.get("position"), "2");

  for (int i = 0; i < ScoreStore::kListLength + 5; ++i)
    writeScore(h, kEasy, std::string("p").append(std::to_string(i)), std::to_string(1000 + i), "60");
  list = readList(h, kEasy, Own{"second", "500", "91"});
  EXPECT_EQ(list.answer.get("cant"), std::to_string(ScoreStore::kListLength));
  EXPECT_EQ(list.answer.get("altName0"), "p104");
  // The position counts past the answered list: the 105 new scores, "best" and "first" stand ahead
  // of "second", which makes 107 counted from 0.
  EXPECT_EQ(list.answer.get("position"), std::to_string(ScoreStore::kListLength + 7));
}

TEST_F(ScoreServerTest, ListHoldsTheLastTwentyFourHours) {
  Handshake h = handshake();
  writeScore(h, kEasy, "early", "900", "70");
  now += 20 * kHourMs;
  writeScore(h, kEasy, "later", "800", "71");
  // "early" is now one millisecond short of 24 hours old and "later" just under four hours, so
  // both are still listed.
  now += 4 * kHourMs - 1;
  EXPECT_EQ(readList(h, kEasy).answer.get("cant"), "2");
  now += 1;  // the first score is exactly a day old
  Reply list = readList(h, kEasy, Own{"early", "900", "70"});
  EXPECT_EQ(list.answer.get("cant"), "1");
  EXPECT_EQ(list.answer.get("altName0"), "later");
  EXPECT_EQ(list.answer.get("position"), "-1");
}

TEST_F(ScoreServerTest, AWrongIdentifierOrProofCodeIsAnsweredWithIpErrorAndStoresNothing) {
  Handshake h = handshake();
  // The proofs are right for the code, but no handshake issued this identifier.
  Handshake stranger{h.code, "123456789012345678"};
  // An issued identifier with proofs made from a code that was not.
  Handshake otherCode{h.code + "x", h.id};
  struct Case {
    const char* what;
    // Lambdas without captures convert to this plain function pointer, so the test and the
    // handshakes h, stranger and otherCode come in as arguments, in that order.
    Reply (*send)(ScoreServerTest&, const Handshake&, const Handshake&, const Handshake&);
  };
  const Case cases[] = {
      {"list read, unknown identifier", [](ScoreServerTest& t, auto&, auto& s, auto&) { return t.readList(s, kEasy); }},
      {"list read, proof of another code",
       [](ScoreServerTest& t, auto&, auto&, auto& o) { return t.readList(o, kEasy); }},
      {"write, unknown identifier",
       [](ScoreServerTest& t, auto&, auto& s, auto&) { return t.writeScore(s, kEasy, "x", "100", "60"); }},
      {"write, proof of another code",
       [](ScoreServerTest& t, auto&, auto&, auto& o) { return t.writeScore(o, kEasy, "x", "100", "60"); }},
      {"write, proof of another score",
       [](ScoreServerTest& t, auto& h, auto&, auto&) {
         std::string text = writeText(h, kEasy, "x", "100", "60");
         // The proof was made for 100, so the changed score no longer matches it. The 10 is the
         // length of the text replaced.
         text.replace(text.find("&score=100"), 10, "&score=999");
         return t.send("writeresults?", text, RequestEncoding::key_write());
       }},
      {"write, proof of another page",
       [](ScoreServerTest& t, auto& h, auto&, auto&) {
         std::string text = writeText(h, kEasy, "x", "100", "60");
         // 24 characters: 7 for "&theID=" and 17 for the page id. The proof was still made for the
         // Easy page.
         text.replace(text.find("&theID=lexmoorVantorEasy"), 24, "&theID=lexmoorVantorHard");
         return t.send("writeresults?", text, RequestEncoding::key_write());
       }},
  };
  now += 2 * kHourMs;  // a request that passed would mark the handshake used now
  // Taken after the clock has moved, so that a handshake marked as used would show in the sum of
  // used_ms.
  std::string before = databaseState();
  for (const auto& c : cases) {
    Reply reply = c.send(*this, h, stranger, otherCode);
    // A refusal is an ordinary answer with the ipError variable, not an error event.
    EXPECT_EQ(reply.event, "complete") << c.what;
    EXPECT_TRUE(reply.answer.has("ipError")) << c.what;
    EXPECT_EQ(databaseState(), before) << c.what;
  }
  // A fresh handshake is what the game does next; it works at once.
  Handshake again = handshake();
  EXPECT_EQ(writeScore(again, kEasy, "x", "100", "60").answer.get("score"), "100");
}

TEST_F(ScoreServerTest, HandshakesAndScoresOutliveARestartAndAreSharedByTwoServers) {
  Handshake h = handshake();
  writeScore(h, kEasy, "kept", "321", "40");
  startServer();
  EXPECT_EQ(readList(h, kEasy).answer.get("altName0"), "kept");

  lexmoor::server::ScoreServer::Options options;
  options.databasePath = databasePath;
  options.clock = [this] { return now.load(); };
  lexmoor::server::ScoreServer second(options, lexmoor::server::Secrets::fromSettings());
  std::string error;
  ASSERT_TRUE(second.start(error)) << error;
  // Requests go to whatever phpPath names, so switching it sends the write to the second server
  // and the next read to the first.
  rt::Config::instance().set("phpPath", second.baseAddress());
  writeScore(h, kEasy, "via the second", "999", "30");
  rt::Config::instance().set("phpPath", running->baseAddress());
  EXPECT_EQ(readList(h, kEasy).answer.get("altName0"), "via the second");
}

class StatisticsTest : public lexmoor::test::ServerFixture {
 protected:
  // best, sum and finished hold two figures joined by "#"; -1 in the second place stands for none
  // yet. wordsNoThis is fixed at 15, the words of the one upload.
  std::string figures(const Handshake& h, const char* difficulty, const char* best, const char* sum,
                      const char* finished, const char* started, const char* words) {
    return ParameterText()
        .add("pass", setting("requestPassword"))
        .add("ip", h.id)
        .add("id", "lexmoorVantor")
        .add("difficulty", difficulty)
        .add("best", best)
        .add("sumAvg", sum)
        .add("noFinished", finished)
        .add("noStarted", started)
        .add("wordsNoTotal", words)
        .add("wordsNoThis", "15")
        .text();
  }
  Reply stats() {
    return send("getStats", ParameterText().add("pass", setting("requestPassword")).text(),
                RequestEncoding::key_check());
  }
};

TEST_F(StatisticsTest, GlobalFiguresAreOverAllPlayersWithTheDailySeries) {
  Handshake anna = handshake();
  Handshake ben = handshake();
  Reply first =
      send("registerStats", figures(anna, "1", "42.3#-1", "42.3#-1", "1#0", "1", "15"), RequestEncoding::key_check());
  ASSERT_EQ(first.event, "complete") << first.errorText;
  // A player's later upload carries totals: it replaces the earlier one.
  send("registerStats", figures(anna, "1", "40#-1", "80#-1", "2#0", "3", "30"), RequestEncoding::key_check());
  // Moves to the next day, so ben's upload falls into the last place of the daily series and
  // anna's two into the one before.
  now += ScoreStore::kDayMs;
  send("registerStats", figures(ben, "1", "60#90", "61#90", "1#1", "2", "30"), RequestEncoding::key_check());

  Reply reply = stats();
  ASSERT_EQ(reply.event, "complete");
  const auto& a = reply.answer;
  EXPECT_EQ(a.get("avg1"), "47#90");  // (80 + 61) / 3 and 90 / 1
  // The average of the players' bests: (40 + 60) / 2, and 90 alone, as anna's -1 is left out.
  EXPECT_EQ(a.get("best1"), "50#90");
  EXPECT_EQ(a.get("noWords1"), "60");
  EXPECT_EQ(a.get("noStarted1"), "5");
  EXPECT_EQ(a.get("noFinished1"), "3#1");
  // Oldest day first, today last. The words are those of the uploads, 15 + 15 yesterday and 15
  // today.
  EXPECT_EQ(a.get("wordsDaily1"), "0-0-0-0-0-30-15");
  // Adds one per upload here: two yesterday, one today, although ben's carries 1#1.
  EXPECT_EQ(a.get("noFinishedDaily1"), "0-0-0-0-0-2-1");
  // Nobody uploaded for difficulty 0, so the averages are 0 and not a division by zero.
  EXPECT_EQ(a.get("avg0"), "0#0");
  EXPECT_EQ(a.get("noFinishedDaily2"), "0-0-0-0-0-0-0");

  now += ScoreStore::kDayMs * ScoreStore::kDailyDays;
  EXPECT_EQ(stats().answer.get("noFinishedDaily1"), "0-0-0-0-0-0-0");
}

TEST_F(StatisticsTest, ChallengesAndCharityAnswerWhatTheServerKnows) {
  rt::Config::instance().set("donationHundredths", "949");
  rt::Config::instance().set("donationTarget", "20");
  // A restart, because the settings are read when the server starts.
  startServer();
  std::string pass = setting("requestPassword");
  Reply donations = send("readdonations", ParameterText().add("pass", pass).text(), RequestEncoding::key_check());
  EXPECT_EQ(donations.answer.get("donation"), "949");
  EXPECT_EQ(donations.answer.get("total"), "20");

  // Neither value comes from a handshake, yet both get the same three answers and no refusal.
  for (const char* ip : {"null", "123456789012345678"}) {
    Reply challenges = send("getChallenges",
                            ParameterText()
                                .add("pass", pass)
                                .add("ip", ip)
                                .add("id", "lexmoorVantorMax")
                                .add("facebook", "100001234567890")
                                .add("platform", "ios")
                                .text(),
                            RequestEncoding::key_check());
    ASSERT_EQ(challenges.event, "complete") << ip;
    for (const char* name : {"challenges0", "challenges1", "challenges2"}) EXPECT_EQ(challenges.answer.get(name), "ö");
  }
}

// Tournament requests carry no handshake: a player is known by the id sent as facebook.
class TournamentTest : public lexmoor::test::ServerFixture {
 protected:
  // Sunday 2026-01-04, one minute before the week of 2026-01-05 begins.
  static constexpr std::int64_t kSundayEveningMs = 1767571140000;

  Reply write(const std::string& id, const std::string& score, const std::string& name = "Ann & Bo",
              const std::string& difficulty = "1") {
    // The literal for the friends is split because a hex escape would otherwise swallow the digits
    // of 333.
    return send("writetournamentscore",
                ParameterText()
                    .add("facebookFriends",
                         "222\xCB\xBD"
                         "333")
                    .addEscaped("timePlayed", "83.4")  // as the game sends it: "83%2E4"
                    .add("id", "lexmoorVantorMax")
                    .add("difficulty", difficulty)
                    .add("score", score)
                    .add("facebook", id)
                    .addEscaped("myName", name)
                    .add("language", "en")
                    .text(),
                RequestEncoding::key_check());
  }
  Reply read(const std::string& ids, bool lastWeek, const std::string& difficulty = "1") {
    return send("readtournamentscores",
                ParameterText()
                    .add("id", "lexmoorVantorMax")
                    .add("language", "en")
                    .add("difficulty", difficulty)
                    .add("lastWeek", lastWeek ? "true" : "false")
                    .add("facebook", ids)
                    .text(),
                RequestEncoding::key_check());
  }
  Reply remaining() {
    return load(rt::URLRequest(setting("phpPath") + "readtournamenttime?" + std::to_string(now.load())));
  }
};

TEST_F(TournamentTest, KeepsTheBestScorePerWeekDifficultyAndId) {
  now = kSundayEveningMs;
  ASSERT_EQ(write("111", "500000").event, "complete");
  // Lower than the 500000 already held for this week and difficulty, so it must not replace it.
  write("111", "400000");
  write("222", "600000");
  write("111", "900000", "Ann", "2");
  Reply reply = read("111-222-333", false);
  ASSERT_EQ(reply.event, "complete");
  EXPECT_EQ(reply.answer.get("111"), "500000-83.4");
  EXPECT_EQ(reply.answer.get("222"), "600000-83.4");
  // An id without a score is left out of the answer instead of being given a zero.
  EXPECT_FALSE(reply.answer.has("333"));
  EXPECT_EQ(reply.answer.get("lastweek"), "false");
  // The ISO week of the Sunday: 2026-01-01 is a Thursday, so its week is the first of 2026 and
  // runs to this day.
  EXPECT_EQ(reply.answer.get("addy"), "2026-W01");
  EXPECT_EQ(read("111", false, "2").answer.get("111"), "900000-83.4");
}

TEST_F(TournamentTest, TheWeekEndsOnMondayAtMidnightUtc) {
  now = kSundayEveningMs;
  EXPECT_EQ(remaining().answer.get("remaining"), "60000");
  write("111", "500000");
  // Exactly midnight already belongs to the new week, so the time left is seven full days and not
  // 0.
  now += 60000;
  EXPECT_EQ(remaining().answer.get("remaining"), std::to_string(7 * ScoreStore::kDayMs));
  Reply thisWeek = read("111", false);
  EXPECT_FALSE(thisWeek.answer.has("111"));
  EXPECT_EQ(thisWeek.answer.get("addy"), "2026-W02");
  Reply lastWeek = read("111", true);
  EXPECT_EQ(lastWeek.answer.get("111"), "500000-83.4");
  EXPECT_EQ(lastWeek.answer.get("lastweek"), "true");
  EXPECT_EQ(lastWeek.answer.get("addy"), "2026-W01");
  // A week further the score lies two weeks back, beyond what lastWeek reaches.
  now += 7 * ScoreStore::kDayMs;
  EXPECT_FALSE(read("111", true).answer.has("111"));
}

}  // namespace
