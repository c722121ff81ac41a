/*
 * Gives server tests a running ScoreServer and helpers that build, send and await its requests.
 * SetUp() takes the database path from the base fixture's store folder and starts the server,
 * whose address goes into the phpPath setting for the requests to find. A test normally calls
 * handshake() first, since the list and write helpers build their proofs from its code and send
 * its id. Time stands still at now until a test changes it.
 */
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "doubles/NetworkFixture.h"
#include "doubles/NetworkPump.h"
#include "facebookScore/RegHighScore.h"
#include "games/lexmoor/ParameterText.h"
#include "games/lexmoor/ScoreServerRequest.h"
#include "runtime/config/Config.h"
#include "runtime/net/URLLoader.h"
#include "server/ScoreServer.h"

namespace lexmoor::test {

// The real score server in this process on an ephemeral loopback port, over a fresh database,
// on a wall clock the test moves; the game's own request sender talks to it.
class ServerFixture : public NetworkFixture {
 public:
  // 2026-01-01 12:00 UTC, a Thursday.
  static constexpr std::int64_t kStartMs = 1767268800000;

  // The outcome of one request. An empty event means that none arrived before the pump gave up;
  // errorText is filled when the event carried a text.
  struct Reply {
    std::string event;  // "complete", "ioError", ...
    rt::URLVariables answer;
    std::string errorText;
    std::string body;
  };
  struct Handshake {
    std::string code;
    std::string id;
  };

  void SetUp() override {
    NetworkFixture::SetUp();
    databasePath = storeFolder() + "/score-server.sqlite";
    startServer();
  }

  void TearDown() override {
    // The server goes before the base is torn down, as its database lies in the base's store
    // folder.
    running.reset();
    NetworkFixture::TearDown();
  }

  // Reads the settings as they stand now, like the program at start.
  void startServer() {
    // The old server is destroyed before the new one opens the same file; the path is unchanged,
    // so stored rows carry over.
    running.reset();
    server::ScoreServer::Options options;
    options.databasePath = databasePath;
    options.clock = [this] { return now.load(); };
    running = std::make_unique<server::ScoreServer>(options, server::Secrets::fromSettings());
    std::string error;
    ASSERT_TRUE(running->start(error)) << error;
    rt::Config::instance().set("phpPath", running->baseAddress());
  }

  Reply send(const std::string& path, const std::string& plain, const RequestEncoding::Key& key) {
    ScoreServerRequest request(path, plain, key);
    Reply reply;
    for (const char* type : {ScoreServerRequest::COMPLETE, ScoreServerRequest::IO_ERROR,
                             ScoreServerRequest::SECURITY_ERROR, ScoreServerRequest::NO_ANSWER})
      request.addEventListener(type, [&reply](rt::Event& e) {
        reply.event = e.type;
        if (e.data.contains("text")) reply.errorText = e.data["text"].get<std::string>();
      });
    request.send();
    EXPECT_TRUE(pumpUntil([&] { return !reply.event.empty(); }));
    reply.answer = request.answer();
    reply.body = request.body();
    return reply;
  }

  // A plain GET or POST that is not enciphered, or not as the game sends it.
  Reply load(const rt::URLRequest& request) {
    rt::URLLoader loader;
    Reply reply;
    for (const char* type : {rt::URLLoader::COMPLETE, rt::URLLoader::IO_ERROR})
      loader.addEventListener(type, [&reply](rt::Event& e) {
        reply.event = e.type;
        if (e.data.contains("text")) reply.errorText = e.data["text"].get<std::string>();
      });
    loader.load(request);
    EXPECT_TRUE(pumpUntil([&] { return !reply.event.empty(); }));
    reply.body = loader.data();
    // A body that does not parse as variables leaves answer empty and stays readable in body.
    if (auto vars = rt::URLVariables::parse(reply.body)) reply.answer = *vars;
    return reply;
  }

  static std::string setting(const char* key) { return rt::Config::instance().get(key); }

  // The game's handshake, its identifier taken out of the code as the game does.
  Handshake handshake() {
    Reply reply =
        send("check?", ParameterText().add("word", setting("handshakeWord")).add("ip", "17672688000004242").text(),
             RequestEncoding::key_check());
    EXPECT_EQ(reply.event, "complete");
    // The code comes back enciphered with the same key. A missing or undecipherable one turns into
    // an empty string, so the test records failures here instead of crashing.
    auto code = RequestEncoding::decrypt(reply.answer.get("code").value_or(""), RequestEncoding::key_check());
    EXPECT_TRUE(code.has_value());
    Handshake h{code.value_or(""), ""};
    h.id = RegHighScore::identifierOf(h.code).value_or("");
    EXPECT_FALSE(h.id.empty());
    return h;
  }

  struct Own {
    std::string name;
    std::string score;
    std::string time;
  };
  Reply readList(const Handshake& h, const std::string& board, const std::optional<Own>& own = std::nullopt,
                 const std::string& path = "readscoreNew?") {
    // The proof ties the handshake's code to the board asked for. The own score is optional and
    // lets the server answer a position; its name is escaped because it may hold an "&", as in
    // "Zoë & Ann".
    ParameterText p;
    p.add("ip", h.id).add("theID", board).add("code", RegHighScore::listProof(h.code, board));
    if (own)
      p.addEscaped("findName", own->name).add("findScore", own->score).add("findTime", own->time).add("findIP", h.id);
    return send(path, p.text(), RequestEncoding::key_getScores());
  }

  static std::string writeText(const Handshake& h, const std::string& board, const std::string& name,
                               const std::string& score, const std::string& time, const std::string& country = "de") {
    // The proof covers score and board, so a test can take this text, change one of them and send
    // a request whose proof no longer fits.
    return ParameterText()
        .add("clicks", "40")
        .add("code", RegHighScore::writeProof(h.code, score, board))
        .addEscaped("name", name)
        .add("timePlayed", time)
        .add("score", score)
        .add("ip", h.id)
        .add("theID", board)
        .add("myIP", country)
        .text();
  }
  Reply writeScore(const Handshake& h, const std::string& board, const std::string& name, const std::string& score,
                   const std::string& time, const std::string& country = "de") {
    return send("writeresults?", writeText(h, board, name, score, time, country), RequestEncoding::key_write());
  }

  // The rows of every table and when each handshake was last used, to show that a refused
  // request changed nothing.
  std::string databaseState() const {
    // Reads the file through a connection of its own. One handshake last used at kStartMs and
    // nothing else gives "1 1767268800000 0 0 0 0 "; total() yields 0 rather than null for an
    // empty table.
    sqlite3* db = nullptr;
    sqlite3_open_v2(databasePath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string state;
    for (const char* sql : {"SELECT count(*) FROM handshakes", "SELECT total(used_ms) FROM handshakes",
                            "SELECT count(*) FROM scores", "SELECT count(*) FROM player_figures",
                            "SELECT count(*) FROM daily_figures", "SELECT count(*) FROM tournament"}) {
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        state += std::to_string(sqlite3_column_int64(st, 0)) + " ";
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return state;
  }

  std::string databasePath;
  std::atomic<std::int64_t> now{kStartMs};
  // Declared after now, so it is destroyed first and its clock callback does not read a dead
  // member.
  std::unique_ptr<server::ScoreServer> running;
};

}  // namespace lexmoor::test
