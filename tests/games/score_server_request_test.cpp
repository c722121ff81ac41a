/*
 * Runs score server requests against a test server and checks both ends: the events and variables
 * the sender gets, and the method, timestamp and deciphered text the server saw. SetUp points the
 * game at that server; a test then sets an answer or a fault for a path, builds a request with a
 * key, and lets sendAndWait pump the network until an event comes. The answer or fault has to be
 * set before the send.
 */
#include <gtest/gtest.h>

#include "doubles/NetworkFixture.h"
#include "doubles/NetworkPump.h"
#include "doubles/ScoreServerDouble.h"
#include "games/lexmoor/ParameterText.h"
#include "games/lexmoor/ScoreServerRequest.h"
#include "runtime/config/Config.h"

namespace {
using lexmoor::ParameterText;
using lexmoor::RequestEncoding;
using lexmoor::ScoreServerRequest;
using lexmoor::test::ScoreServerDouble;
using Fault = ScoreServerDouble::Fault;

class ScoreServerRequestTest : public lexmoor::test::NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    server.useAsScoreServer();
  }

  // Sends and waits; answers the event types seen, in order.
  std::string sendAndWait(ScoreServerRequest& request) {
    // Each event adds its type and a semicolon, so two outcomes arriving together would read like
    // "ioError;noAnswer;" and fail a comparison with a single one.
    std::string events;
    for (const char* type : {ScoreServerRequest::COMPLETE, ScoreServerRequest::IO_ERROR,
                             ScoreServerRequest::SECURITY_ERROR, ScoreServerRequest::NO_ANSWER})
      request.addEventListener(type, [&events](rt::Event& e) { events += e.type + ";"; });
    // The listeners are in place before the send, so an outcome reported from inside send() is
    // caught as well.
    request.send();
    // The pump stops at the first event. If none comes, the expectation fails and the caller gets
    // an empty string.
    EXPECT_TRUE(lexmoor::test::pumpUntil([&] { return !events.empty(); }));
    return events;
  }

  ScoreServerDouble server;
};

TEST_F(ScoreServerRequestTest, GetCarriesABareTimestampAndTheCipher) {
  // This is 4294967301 ms, and the address below carries 5: the timestamp is the clock cut to its
  // low 32 bits.
  clock->setWallMs((std::int64_t{1} << 32) + 5);
  std::string plain = ParameterText().add("word", "moor").add("ip", "123456789").text();
  server.answer("check?", "code=abc%2B&other=1");
  ScoreServerRequest request("check?", plain, RequestEncoding::key_check());
  // rfind with position 0 can match only at the start, so a result of 0 means that the address
  // begins with this text.
  EXPECT_EQ(request.request().url.rfind(server.baseAddress() + "check?5&cip0=", 0), 0u);

  EXPECT_EQ(sendAndWait(request), "complete;");
  EXPECT_EQ(request.answer().get("code"), "abc+");
  auto seen = server.requestsTo("check?");
  ASSERT_EQ(seen.size(), 1u);
  // This path ends in a question mark and goes out as GET; "translate", which has none, goes out
  // as POST.
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].timestamp, "5");
  EXPECT_EQ(seen[0].plainText, plain);
}

TEST_F(ScoreServerRequestTest, AnEncipheredAnswerWithABarePlusDeciphers) {
  // A server that leaves the Base64 "+" unescaped: it must not turn into a space.
  std::string code, base64;
  // Tries code0, code1 and so on until the Base64 text holds a plus sign. The empty string has
  // none, so the body runs at least once and code is set.
  for (int i = 0; base64.find('+') == std::string::npos; ++i) {
    code = "code" + std::to_string(i);
    base64 = RequestEncoding::encrypt(code, RequestEncoding::key_check());
  }
  server.answer("check?", "code=" + base64);
  ScoreServerRequest request("check?", "&word=moor", RequestEncoding::key_check());
  ASSERT_EQ(sendAndWait(request), "complete;");
  EXPECT_EQ(RequestEncoding::decrypt(request.answer().get("code").value_or(""), RequestEncoding::key_check()), code);
}

TEST_F(ScoreServerRequestTest, PostSendsTimestampAndCipherAsFormFields) {
  std::string plain = ParameterText()
                          .add("pass", RequestEncoding::requestPassword())
                          .add("source", "de")
                          .add("target", "en")
                          .addEscaped("term", "gr\xC3\xBCne Wiese")
                          .text();
  server.answer("translate", "result=green%20meadow&query=gr%C3%BCne%20wiese");
  ScoreServerRequest request("translate", plain, RequestEncoding::key_check());
  EXPECT_EQ(sendAndWait(request), "complete;");
  EXPECT_EQ(request.answer().get("result"), "green meadow");
  auto seen = server.requestsTo("translate");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  // Just two fields: pass, source, target and term travel inside the cipher and never as form
  // fields of their own.
  ASSERT_EQ(seen[0].form.size(), 2u);
  EXPECT_EQ(seen[0].form[0].first, "timestamp");
  EXPECT_EQ(seen[0].form[1].first, "cip0");
  EXPECT_EQ(seen[0].plainText, plain);
  // C3 BC is the UTF-8 form of ü. The term was added escaped and has to read back unescaped.
  EXPECT_EQ(seen[0].param("term"), "gr\xC3\xBCne Wiese");
  // Enciphers the same text a second time, so this also relies on equal text and key giving an
  // equal cip0.
  EXPECT_EQ(seen[0].cip0, RequestEncoding::cip0(plain, RequestEncoding::key_check()));
}

TEST_F(ScoreServerRequestTest, EachPathIsDecipheredWithItsOwnKey) {
  const std::pair<const char*, RequestEncoding::Key> paths[] = {
      {"readscoreNew?", RequestEncoding::key_getScores()},
      {"writeresults?", RequestEncoding::key_write()},
      {"readdonations", RequestEncoding::key_check()},
  };
  for (const auto& [path, key] : paths) {
    ScoreServerRequest request(path, "&pass=x", key);
    // The outcome does not matter here; only what reached the server is compared.
    sendAndWait(request);
    EXPECT_EQ(server.requestsTo(path).at(0).plainText, "&pass=x") << path;
  }
  // The wrong key does not decipher.
  ScoreServerRequest wrong("writeresults?", "&score=1000", RequestEncoding::key_check());
  sendAndWait(wrong);
  // The loop above already sent one request to this path, so back() picks the one with the wrong
  // key.
  EXPECT_FALSE(server.requestsTo("writeresults?").back().plainText.has_value());
}

// A fault of the server and the exact text sendAndWait has to return for it.
struct FaultCase {
  const char* name;
  Fault fault;
  const char* events;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ScoreServerFaultTest : public ScoreServerRequestTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ScoreServerFaultTest, FailuresReachTheSender) {
  // Only the hanging server waits for the time-out; a short one elsewhere would turn a slow
  // loopback answer on a busy machine into a time-out.
  if (GetParam().fault == Fault::Hang) rt::Config::instance().set("httpTimeoutMs", "300");
  server.fault("getStats", GetParam().fault);
  ScoreServerRequest request("getStats", "&pass=x", RequestEncoding::key_check());
  EXPECT_EQ(sendAndWait(request), GetParam().events);
  EXPECT_TRUE(request.answer().empty());
}

// An answer that arrives without variables gives noAnswer, the other three faults ioError. The
// name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Faults, ScoreServerFaultTest,
                         ::testing::Values(FaultCase{"Hang", Fault::Hang, "ioError;"},
                                           FaultCase{"Status500", Fault::Status500, "ioError;"},
                                           FaultCase{"NotVariables", Fault::NotVariables, "noAnswer;"},
                                           FaultCase{"Oversized", Fault::Oversized, "ioError;"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreServerRequestTest, RefusedServerIsAnIoError) {
  // The address set in SetUp stays in force, so the request goes to a server that no longer
  // listens.
  server.stop();
  ScoreServerRequest request("check?", "&word=moor", RequestEncoding::key_check());
  EXPECT_EQ(sendAndWait(request), "ioError;");
}

}  // namespace
