/*
 * Sends the server requests with one fault each and checks the HTTP status that comes back. A
 * RefusalCase goes through the fixture's encoded senders, and must also leave the database as it
 * was and the server able to answer a valid read. A TransportCase spells out the raw path, method
 * and body instead, and only its status is checked. The helpers build well-formed field texts, so
 * that a case has just one thing to spoil.
 */
#include <gtest/gtest.h>

#include <functional>

#include "server/ServerFixture.h"

namespace {
using lexmoor::ParameterText;
using lexmoor::RequestEncoding;
using Fixture = lexmoor::test::ServerFixture;

struct RefusalCase {
  const char* name;
  int status;
  // Sends one request as the game's sender would, but with the fault.
  std::function<Fixture::Reply(Fixture&, const Fixture::Handshake&)> send;
};

// Fields shared by the cases; each case spoils one thing.
std::string pass() { return rt::Config::instance().get("requestPassword"); }
// The default password is evaluated at each call, so it is read from Config while a test runs and
// not when the case table is built.
std::string stats(const std::string& ip, const std::string& difficulty = "1", const std::string& password = pass()) {
  return ParameterText()
      .add("pass", password)
      .add("ip", ip)
      .add("id", "lexmoorVantor")
      .add("difficulty", difficulty)
      .add("best", "42.3#-1")
      .add("sumAvg", "42.3#-1")
      .add("noFinished", "1#0")
      .add("noStarted", "1")
      .add("wordsNoTotal", "15")
      .add("wordsNoThis", "15")
      .text();
}
// The ids travel in one field, joined by hyphens, as in 111-222.
std::string tournamentRead(const std::string& ids) {
  return ParameterText()
      .add("id", "lexmoorVantorMax")
      .add("language", "en")
      .add("difficulty", "0")
      .add("lastWeek", "false")
      .add("facebook", ids)
      .text();
}

class ServerRefusalTest : public Fixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ServerRefusalTest, IsAnHttpErrorAndChangesNothing) {
  Handshake h = handshake();
  now += 2 * 60 * 60 * 1000;  // a request that passed would mark the handshake used now
  // Taken after the handshake, so that whatever the handshake stores counts as part of the
  // expected state.
  std::string before = databaseState();
  Reply reply = GetParam().send(*this, h);
  EXPECT_EQ(reply.event, "ioError");
  EXPECT_EQ(reply.errorText, "HTTP status " + std::to_string(GetParam().status));
  EXPECT_EQ(databaseState(), before);
  // The server goes on serving.
  EXPECT_EQ(readList(h, "lexmoorVantorEasy").event, "complete");
}

Fixture::Reply write(Fixture& t, const Fixture::Handshake& h, const std::string& name, const std::string& score,
                     const std::string& time, const std::string& board = "lexmoorVantorEasy") {
  return t.writeScore(h, board, name, score, time);
}
Fixture::Reply post(Fixture& t, const char* path, const std::string& plain) {
  return t.send(path, plain, RequestEncoding::key_check());
}

// The expected statuses fall into three groups: 400 for text that cannot be decoded or has bad
// fields, 403 for a wrong password, handshake word or identifier, and 413 for a body that is too
// large. The callables run inside the test, with its fixture and a fresh handshake, so they may
// use both.
const RefusalCase kCases[] = {
    {"ListReadUnderAnotherKey", 400,
     [](Fixture& t, auto& h) {
       // The fields are left alone and only the key is wrong: key_write is the one used with
       // writeresults? in the cases below.
       return t.send("readscoreNew?", ParameterText().add("ip", h.id).text(), RequestEncoding::key_write());
     }},
    {"PostUnderAnotherKey", 400,
     [](Fixture& t, auto&) {
       // Other getStats cases go through post(), which uses key_check, so the key is the only
       // fault here.
       return t.send("getStats", ParameterText().add("pass", pass()).text(), RequestEncoding::key_getScores());
     }},
    {"WrongPassword", 403,
     [](Fixture& t, auto&) { return post(t, "getStats", ParameterText().add("pass", "Zz9z").text()); }},
    {"WrongPasswordOnUpload", 403,
     [](Fixture& t, auto& h) { return post(t, "registerStats", stats(h.id, "1", "Zz9z")); }},
    {"WrongHandshakeWord", 403,
     [](Fixture& t, auto&) {
       return t.send("check?", ParameterText().add("word", "mooq").add("ip", "1234").text(),
                     RequestEncoding::key_check());
     }},
    {"MissingField", 400,
     [](Fixture& t, auto& h) {
       std::string text = Fixture::writeText(h, "lexmoorVantorEasy", "Ann", "100", "60");
       // Cuts the field out by the length of the literal, so the board name must match the one
       // passed to writeText. The field must also be present and not come first, since the search
       // includes the ampersand and erase throws when find returns npos.
       text.erase(text.find("&theID="), std::string("&theID=lexmoorVantorEasy").size());
       return t.send("writeresults?", text, RequestEncoding::key_write());
     }},
    {"NameTooLong", 400, [](Fixture& t, auto& h) { return write(t, h, std::string(101, 'a'), "100", "60"); }},
    {"NameNotUtf8", 400, [](Fixture& t, auto& h) { return write(t, h, "Ann\xFF\xFE", "100", "60"); }},
    {"ScoreNotANumber", 400, [](Fixture& t, auto& h) { return write(t, h, "Ann", "12a", "60"); }},
    {"TimeNotANumber", 400, [](Fixture& t, auto& h) { return write(t, h, "Ann", "100", "6x"); }},
    {"UnknownPage", 400, [](Fixture& t, auto& h) { return write(t, h, "Ann", "100", "60", "lexmoorVantorDogs"); }},
    {"UnknownField", 400,
     [](Fixture& t, auto& h) {
       // The extra field is added to the plain text, so it travels inside the encoded part, unlike
       // the &more=1 of UnknownFormField below.
       return t.send("writeresults?", Fixture::writeText(h, "lexmoorVantorEasy", "Ann", "100", "60") + "&drop=1",
                     RequestEncoding::key_write());
     }},
    {"FieldTwice", 400,
     [](Fixture& t, auto& h) {
       // The second score equals the first, so the refusal is for the repetition and not for
       // conflicting values.
       return t.send("writeresults?", Fixture::writeText(h, "lexmoorVantorEasy", "Ann", "100", "60") + "&score=100",
                     RequestEncoding::key_write());
     }},
    {"DifficultyOutOfRange", 400, [](Fixture& t, auto& h) { return post(t, "registerStats", stats(h.id, "3")); }},
    {"UploadWithUnknownIdentifier", 403,
     [](Fixture& t, auto&) { return post(t, "registerStats", stats("123456789012345678")); }},
    {"TournamentIdNotANumber", 400,
     [](Fixture& t, auto&) { return post(t, "readtournamentscores", tournamentRead("111-abc")); }},
    {"TooManyTournamentIds", 400,
     [](Fixture& t, auto&) {
       std::string ids = "1";
       // Builds 1-0-1-2 and so on up to 999, which is 1001 numeric ids. The text stays under 4000
       // characters, far below the 70000 that BodyOverTheLimit uses, so the count is what gets
       // refused.
       for (int i = 0; i < 1000; ++i) ids.append(1, '-').append(std::to_string(i));
       return post(t, "readtournamentscores", tournamentRead(ids));
     }},
    {"BodyOverTheLimit", 413,
     [](Fixture& t, auto&) {
       // The password is valid, which leaves the size of the padding as the only fault.
       return post(t, "getStats", ParameterText().add("pass", pass()).add("pad", std::string(70000, 'x')).text());
     }},
};

INSTANTIATE_TEST_SUITE_P(Requests, ServerRefusalTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TransportCase {
  const char* name;
  const char* target;  // after the base address
  bool post;
  // Used only when post is true; for a GET the query is already part of target.
  const char* body;
  int status;
};
// Targets are sent already percent-encoded: %3D stands for the equals sign that pads Base64, and
// %25%25 for two percent signs, which Base64 does not contain. 4294967296 is 2 to the power 32,
// one more than an unsigned 32-bit number can hold.
const TransportCase kTransport[] = {
    {"UnknownPath", "readsomething?5&cip0=AA", false, "", 404},
    {"GetWherePostIsExpected", "getStats?5&cip0=AA", false, "", 405},
    {"PostWhereGetIsExpected", "check", true, "timestamp=5&cip0=AA", 405},
    {"NoCipher", "check?5", false, "", 400},
    {"TimestampNotANumber", "check?5x&cip0=AAAAAAAAAAA%3D", false, "", 400},
    {"TimestampAbove32Bits", "check?4294967296&cip0=AAAAAAAAAAA%3D", false, "", 400},
    {"CipherNotBase64", "check?5&cip0=%25%25", false, "", 400},
    {"UnknownFormField", "getStats", true, "timestamp=5&cip0=AA&more=1", 400},
    {"TournamentTimeWithoutTime", "readtournamenttime?soon", false, "", 400},
};

class ServerTransportTest : public Fixture, public ::testing::WithParamInterface<TransportCase> {};

TEST_P(ServerTransportTest, IsRefused) {
  const auto& c = GetParam();
  std::string address = setting("phpPath") + c.target;
  rt::URLRequest request(address, c.post ? rt::URLRequest::Method::Post : rt::URLRequest::Method::Get);
  // The parse result is dereferenced, so the body of a POST case must be valid form text even when
  // its fields are wrong.
  if (c.post) request.data = *rt::URLVariables::parse(c.body);
  Reply reply = load(request);
  EXPECT_EQ(reply.errorText, "HTTP status " + std::to_string(c.status));
}

INSTANTIATE_TEST_SUITE_P(Requests, ServerTransportTest, ::testing::ValuesIn(kTransport),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
