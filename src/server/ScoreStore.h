#pragma once
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/Sqlite.h"

namespace lexmoor::server {

// Everything the score server knows, in one SQLite file in WAL mode: handshakes, the 24-hour
// lists, the players' statistics, the daily series and the weekly tournaments. Several server
// processes may share the file. Every table is trimmed to the lengths below, so no request can
// grow it without bound.
class ScoreStore {
 public:
  static constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;
  static constexpr int kListLength = 100;         // entries answered per list read
  static constexpr int kBoardLength = 1000;       // entries kept per page id in the window
  static constexpr int kBoardSlack = 100;         // trimmed back to kBoardLength once this many more came
  static constexpr int kHandshakeLimit = 100000;  // identifiers kept, the least recently used go
  static constexpr std::int64_t kHandshakeIdleMs = 180 * kDayMs;
  static constexpr int kPlayerStatsLimit = 100000;   // statistics rows (player and difficulty)
  static constexpr int kDailyDays = 7;               // length of the daily series
  static constexpr int kTournamentPlayers = 100000;  // ids per week and difficulty

  struct Entry {
    std::string name;
    std::int64_t score = 0;
    std::string time;
    std::string country;  // empty when the game named none
  };
  struct OwnEntry {
    std::string name;
    std::int64_t score = 0;
    std::string time;
    std::string player;
  };
  struct List {
    std::vector<Entry> entries;  // best first, at most kListLength
    std::int64_t position = -1;  // the own entry counted from 0, -1 when not found
  };

  // The totals a game sends after each finish; the two halves are without / with hints, and a
  // negative time means none.
  struct Figures {
    int difficulty = 0;
    double best[2] = {-1, -1};
    double timeSum[2] = {-1, -1};
    std::int64_t finished[2] = {0, 0};
    std::int64_t started = 0;
    std::int64_t words = 0;
    std::int64_t wordsThisPuzzle = 0;
  };
  struct Global {
    double averageTime[2] = {0, 0};
    double averageBest[2] = {0, 0};
    std::int64_t words = 0;
    std::int64_t started = 0;
    std::int64_t finished[2] = {0, 0};
    std::vector<std::int64_t> wordsDaily;     // kDailyDays values, oldest first
    std::vector<std::int64_t> finishedDaily;  // the same days
  };
  struct TournamentScore {
    std::int64_t score = 0;
    std::string time;
  };

  explicit ScoreStore(const std::string& path);
  ~ScoreStore();

  // False when the identifier is taken already.
  bool addHandshake(const std::string& id, const std::string& code, std::int64_t nowMs);
  struct Handshake {
    std::string code;
    std::int64_t usedMs = 0;
  };
  // The handshake of a known identifier.
  std::optional<Handshake> handshake(const std::string& id);
  // Marks it used by a request that passed its checks; written at most once an hour.
  void touchHandshake(const std::string& id, const Handshake& handshake, std::int64_t nowMs);

  void addScore(const std::string& board, const Entry& entry, std::int64_t clicks, const std::string& player,
                std::int64_t nowMs);
  List readList(const std::string& board, const std::optional<OwnEntry>& own, std::int64_t nowMs);

  void recordFigures(const std::string& player, const Figures& figures, std::int64_t nowMs);
  Global globalFigures(int difficulty, std::int64_t nowMs);

  // False when the week's list of that difficulty is full and the id is new to it.
  bool writeTournament(std::int64_t week, int difficulty, const std::string& player, std::int64_t score,
                       const std::string& time, const std::string& name, const std::string& language,
                       std::int64_t nowMs);
  std::map<std::string, TournamentScore> tournamentScores(std::int64_t week, int difficulty,
                                                          const std::vector<std::string>& players);

 private:
  class Lease;
  struct Job {
    std::function<void(SqliteConnection&)> body;
    bool done = false;
    std::exception_ptr error;
  };
  // Runs body(connection) inside a write transaction and returns once that transaction is
  // committed. Writes that arrive while one commits are committed together in the next one,
  // each in a savepoint of its own, so a failing write takes no other with it.
  template <typename Body>
  auto writing(Body&& body);
  void commitBatch(const std::vector<Job*>& batch);
  std::unique_ptr<SqliteConnection> borrow();
  void giveBack(std::unique_ptr<SqliteConnection> connection);

  std::string path_;
  std::mutex poolMutex_;
  std::vector<std::unique_ptr<SqliteConnection>> idle_;
  // Writers of this process queue here; only one of them commits at a time, so only other
  // processes ever meet a busy lock.
  std::mutex queueMutex_;
  std::condition_variable committed_;
  std::vector<Job*> queue_;
  bool committing_ = false;
  // The log is copied into the database file here, beside the writers rather than in them.
  void checkpointLoop();
  std::mutex checkpointMutex_;
  std::condition_variable checkpointWake_;
  bool stopping_ = false;
  std::thread checkpointer_;
};

}  // namespace lexmoor::server
