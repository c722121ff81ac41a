/*
 * Runs the score server as a child process and checks what survives a SIGKILL in the middle of
 * many writes. Each round starts the program on the same database, compares the list it serves
 * with the writes acknowledged just before the last kill, then sends a new burst and kills again.
 * Name, score and time derive from the round and write number, so a row can be checked on its own
 * for mixed content. At the end the database file is read directly with SQLite. A smaller test
 * covers the exit code for an unknown option.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <set>

#include "server/ServerFixture.h"

namespace {
using lexmoor::ParameterText;
using lexmoor::RequestEncoding;
using lexmoor::ScoreServerRequest;

// The real program, started with --listen 127.0.0.1:0; the address comes from its first line.
class ServerProcess {
 public:
  ServerProcess(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, STDERR_FILENO);
      close(out[0]);
      std::vector<char*> argv{const_cast<char*>(LEXMOOR_SCORE_SERVER)};
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(LEXMOOR_SCORE_SERVER, argv.data());
      // Reached only when execv fails. _exit skips the exit handlers and buffered output copied
      // from the test process, and 127 keeps this failure apart from the server's own exit code 2.
      _exit(127);
    }
    // The parent has to drop its copy of the write end. While it is open, the pipe never reports
    // end of file, and address() would sit out its timeout when the child dies early.
    close(out[1]);
    output_ = out[0];
  }
  ~ServerProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      wait();
    }
    if (output_ >= 0) close(output_);
  }

  // "http://127.0.0.1:PORT/", or empty when the program did not say so within five seconds.
  std::string address() {
    std::string line;
    char c;
    // Reads byte by byte so that nothing after the first newline is consumed. The 5000 ms limit
    // starts afresh for each byte, and end of file makes read return 0, which also gives an empty
    // address.
    while (line.find('\n') == std::string::npos) {
      pollfd p{output_, POLLIN, 0};
      if (poll(&p, 1, 5000) <= 0 || read(output_, &c, 1) != 1) return {};
      line += c;
    }
    auto at = line.find("http://");
    return at == std::string::npos ? std::string() : line.substr(at, line.find('\n') - at);
  }
  void killHard() { kill(pid_, SIGKILL); }
  // Blocks until the child has ended, then clears pid_, so that a second call returns 0 and the
  // destructor sends no signal to a process id the system may have reused.
  int wait() {
    int status = 0;
    if (pid_ > 0) waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
};

class ServerCrashTest : public lexmoor::test::ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    running.reset();  // this test runs the program instead
  }
  std::vector<std::string> args() const {
    // Port 0 lets the system choose a free port, so the address can differ at each start, while
    // databasePath stays the same and carries the rows from one start to the next.
    return {"--listen", "127.0.0.1:0", "--db", databasePath, "--config", storeFolder() + "/no-settings.conf"};
  }
};

constexpr const char* kBoard = "lexmoorVantorNormal";

// What a row written in round r as write i holds; a row that holds anything else is torn.
std::string nameOf(int round, int i) { return "r" + std::to_string(round) + "w" + std::to_string(i); }
// Round 3, write 7 gives the name r3w7, the score 103007 and the time 7.5. The factor 1000 keeps
// the scores of different rounds apart as long as i stays below 1000.
std::string scoreOf(int round, int i) { return std::to_string(100000 + round * 1000 + i); }
std::string timeOf(int i) { return std::to_string(i) + ".5"; }
// Recovers round and i from the name, then rebuilds the three texts and compares them exactly.
// Comparing the name again catches trailing text that sscanf ignores, as in r3w7x.
bool whole(const std::string& name, const std::string& score, const std::string& time) {
  int round = -1, i = -1;
  if (std::sscanf(name.c_str(), "r%dw%d", &round, &i) != 2) return false;
  return name == nameOf(round, i) && score == scoreOf(round, i) && time == timeOf(i);
}

TEST_F(ServerCrashTest, AKillDuringAWriteBurstLosesNoAcknowledgedWriteAndTearsNoRow) {
  constexpr int kRounds = 24;
  constexpr int kBurst = 40;
  Handshake h;
  std::set<std::string> acknowledged;
  std::set<std::string> lastRound;
  // Makes kRounds + 1 passes: the last one only starts the server, checks the final burst and
  // breaks before writing.
  for (int round = 0; round <= kRounds; ++round) {
    ServerProcess process(args());
    std::string address = process.address();
    ASSERT_FALSE(address.empty()) << "round " << round;
    rt::Config::instance().set("phpPath", address);
    // One handshake serves the whole test, so later rounds also need the server to accept it after
    // a restart.
    if (round == 0) h = handshake();

    // Everything the server acknowledged in the round before its kill is there, whole.
    Reply list = readList(h, kBoard);
    ASSERT_EQ(list.event, "complete") << "round " << round;
    std::set<std::string> listed;
    for (int i = 0; list.answer.has("altName" + std::to_string(i)); ++i) {
      std::string n = std::to_string(i);
      std::string name = *list.answer.get("altName" + n);
      EXPECT_TRUE(whole(name, *list.answer.get("score" + n), *list.answer.get("time" + n))) << name;
      listed.insert(name);
    }
    for (const auto& name : lastRound) EXPECT_TRUE(listed.count(name)) << name << " was acknowledged and is lost";
    if (round == kRounds) break;

    std::vector<std::unique_ptr<ScoreServerRequest>> burst;
    // An empty entry means the request has not ended yet. The listeners below write here by
    // reference, so the vector gets its full size before they are added.
    std::vector<std::string> outcome(kBurst);
    int acks = 0;
    for (int i = 0; i < kBurst; ++i) {
      burst.push_back(std::make_unique<ScoreServerRequest>(
          "writeresults?", writeText(h, kBoard, nameOf(round, i), scoreOf(round, i), timeOf(i)),
          RequestEncoding::key_write()));
      auto* request = burst.back().get();
      request->addEventListener(ScoreServerRequest::COMPLETE, [&, i, request](rt::Event&) {
        outcome[i] = request->answer().get("name") == nameOf(round, i) ? "ack" : "odd";
        ++acks;
      });
      request->addEventListener(ScoreServerRequest::IO_ERROR, [&, i](rt::Event&) { outcome[i] = "lost"; });
    }
    for (auto& request : burst) request->send();
    // Kill at a different point of each burst.
    const int killAfter = 1 + (round * 7) % (kBurst - 5);
    ASSERT_TRUE(lexmoor::test::pumpUntil([&] { return acks >= killAfter; }));
    process.killHard();
    process.wait();
    // Answers sent before the kill can still arrive after it. Waiting until every request has
    // ended counts those writes as acknowledged too.
    ASSERT_TRUE(lexmoor::test::pumpUntil(
        [&] { return std::all_of(outcome.begin(), outcome.end(), [](const auto& o) { return !o.empty(); }); }));
    lastRound.clear();
    for (int i = 0; i < kBurst; ++i) {
      EXPECT_NE(outcome[i], "odd");
      if (outcome[i] == "ack") lastRound.insert(nameOf(round, i));
    }
    acknowledged.insert(lastRound.begin(), lastRound.end());
  }

  // The file itself: sound, every row whole, every acknowledged write in it.
  sqlite3* db = nullptr;
  // Leaving the loop destroyed the last ServerProcess, which killed and reaped it, so no server is
  // using the file here.
  ASSERT_EQ(sqlite3_open_v2(databasePath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
  sqlite3_finalize(st);
  sqlite3_prepare_v2(db, "SELECT name, score, time FROM scores", -1, &st, nullptr);
  std::set<std::string> stored;
  while (sqlite3_step(st) == SQLITE_ROW) {
    std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    EXPECT_TRUE(whole(name, std::to_string(sqlite3_column_int64(st, 1)),
                      reinterpret_cast<const char*>(sqlite3_column_text(st, 2))))
        << name;
    stored.insert(name);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  for (const auto& name : acknowledged) EXPECT_TRUE(stored.count(name)) << name << " was acknowledged and is lost";
  // Keeps the test from passing with nothing written: each kill waits for at least one
  // acknowledgement, and names never repeat between rounds.
  EXPECT_GE(acknowledged.size(), static_cast<std::size_t>(kRounds));
}

TEST_F(ServerCrashTest, AnUnknownOptionGetsTheUsageAndExitCodeTwo) {
  ServerProcess process({"--port", "80"});
  // No signal is sent first, so the program has to exit by itself for this call to return.
  int status = process.wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
