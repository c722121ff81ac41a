/*
 * Keeps handshakes, score lists, player figures and tournament scores in one SQLite file. Writes
 * go through writing, which gathers the jobs of waiting threads so that one of them commits the
 * whole batch in a single transaction. Reads borrow a connection from a pool and, where several
 * selects must agree, hold one read transaction. Old and surplus rows are removed by the writes
 * themselves, so reads filter by age where it matters. A background thread checkpoints the
 * write-ahead log about once a second until the destructor stops it.
 */
#include "server/ScoreStore.h"

#include <algorithm>
#include <chrono>

namespace lexmoor::server {

namespace {
// Runs each time a store is opened, hence IF NOT EXISTS throughout. A column changed here does not
// reach a table that already exists. Queries below name scores_rank and scores_player in INDEXED
// BY and fail to prepare without them.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS handshakes (
  id TEXT PRIMARY KEY,
  code TEXT NOT NULL,
  used_ms INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS handshakes_used ON handshakes(used_ms);

CREATE TABLE IF NOT EXISTS scores (
  id INTEGER PRIMARY KEY,
  board TEXT NOT NULL,
  name TEXT NOT NULL,
  score INTEGER NOT NULL,
  time TEXT NOT NULL,
  clicks INTEGER NOT NULL,
  player TEXT NOT NULL,
  country TEXT NOT NULL,
  at_ms INTEGER NOT NULL
);
-- Covers the list read and the rank count, so neither looks into the table itself.
CREATE INDEX IF NOT EXISTS scores_rank ON scores(board, score DESC, id, at_ms, name, time, country);
CREATE INDEX IF NOT EXISTS scores_age ON scores(board, at_ms);
-- Finds a player's own entry without looking into the table.
CREATE INDEX IF NOT EXISTS scores_player ON scores(board, player, score, name, time, at_ms);

CREATE TABLE IF NOT EXISTS board_rows (
  board TEXT PRIMARY KEY,
  rows INTEGER NOT NULL
) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS player_figures (
  player TEXT NOT NULL,
  difficulty INTEGER NOT NULL,
  best0 REAL NOT NULL, best1 REAL NOT NULL,
  sum0 REAL NOT NULL, sum1 REAL NOT NULL,
  finished0 INTEGER NOT NULL, finished1 INTEGER NOT NULL,
  started INTEGER NOT NULL,
  words INTEGER NOT NULL,
  updated_ms INTEGER NOT NULL,
  PRIMARY KEY (player, difficulty)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS player_figures_updated ON player_figures(updated_ms);

CREATE TABLE IF NOT EXISTS daily_figures (
  day INTEGER NOT NULL,
  difficulty INTEGER NOT NULL,
  finished INTEGER NOT NULL,
  words INTEGER NOT NULL,
  PRIMARY KEY (day, difficulty)
) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS tournament (
  week INTEGER NOT NULL,
  difficulty INTEGER NOT NULL,
  player TEXT NOT NULL,
  score INTEGER NOT NULL,
  time TEXT NOT NULL,
  name TEXT NOT NULL,
  language TEXT NOT NULL,
  at_ms INTEGER NOT NULL,
  PRIMARY KEY (week, difficulty, player)
) WITHOUT ROWID;
)sql";

// A handshake seen within the hour is not written again: list reads stay pure reads.
constexpr std::int64_t kTouchEveryMs = 60LL * 60 * 1000;
}  // namespace

// Holds a pooled connection for one scope and returns it even when an exception passes. Declare it
// before the statements and transactions that use it, so that they are destroyed first.
class ScoreStore::Lease {
 public:
  explicit Lease(ScoreStore& store) : store_(store), connection_(store.borrow()) {}
  ~Lease() { store_.giveBack(std::move(connection_)); }
  SqliteConnection& operator*() { return *connection_; }

 private:
  ScoreStore& store_;
  std::unique_ptr<SqliteConnection> connection_;
};

// Runs body inside a transaction and returns its result once that is committed, or rethrows its
// error. The first thread to find no commit running takes the whole queue and commits it; threads
// arriving meanwhile queue up for the next batch. body may therefore run on another caller's
// thread, and it must not call writing itself, since it would wait for the commit it is part of.
template <typename Body>
auto ScoreStore::writing(Body&& body) {
  std::optional<decltype(body(std::declval<SqliteConnection&>()))> result;
  Job job;
  job.body = [&](SqliteConnection& db) { result = body(db); };
  std::unique_lock lock(queueMutex_);
  // The queue holds a pointer to this stack frame, which stays valid because the method does not
  // return before done is set.
  queue_.push_back(&job);
  while (!job.done) {
    if (committing_) {
      committed_.wait(lock);
      continue;
    }
    committing_ = true;
    // This thread's own job is in the batch: a job leaves the queue only with a batch, and that
    // batch is marked done before committing_ is cleared.
    std::vector<Job*> batch;
    batch.swap(queue_);
    lock.unlock();
    // Runs unlocked so that others can queue. It must not throw, or committing_ would stay set and
    // the waiting threads would never go on.
    commitBatch(batch);
    lock.lock();
    for (Job* j : batch) j->done = true;
    committing_ = false;
    committed_.notify_all();
  }
  if (job.error) std::rethrow_exception(job.error);
  return std::move(*result);
}

void ScoreStore::commitBatch(const std::vector<Job*>& batch) {
  try {
    Lease lease(*this);
    SqliteConnection& db = *lease;
    Transaction transaction(db);
    for (Job* job : batch) {
      // A savepoint per job lets one failing job be undone without losing the rest of the batch.
      db.exec("SAVEPOINT job");
      try {
        job->body(db);
        db.exec("RELEASE job");
      } catch (...) {
        job->error = std::current_exception();
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so it still has to be
        // released.
        db.exec("ROLLBACK TO job");
        db.exec("RELEASE job");
      }
    }
    transaction.commit();
  } catch (...) {
    // Nothing of the batch is stored: every write in it fails.
    for (Job* job : batch)
      if (!job->error) job->error = std::current_exception();
  }
}

// The thread starts last: if the schema fails, the exception leaves the constructor with no thread
// running.
ScoreStore::ScoreStore(const std::string& path) : path_(path) {
  writing([](SqliteConnection& db) {
    db.exec(kSchema);
    // writing keeps the result in a std::optional, so a body must return a value even when nobody
    // reads it.
    return true;
  });
  checkpointer_ = std::thread([this] { checkpointLoop(); });
}

ScoreStore::~ScoreStore() {
  {
    // Setting the flag under the mutex keeps the wake-up from falling between the loop's test and
    // its wait.
    std::lock_guard lock(checkpointMutex_);
    stopping_ = true;
  }
  checkpointWake_.notify_all();
  checkpointer_.join();
}

void ScoreStore::checkpointLoop() {
  std::unique_ptr<SqliteConnection> db;
  std::unique_lock lock(checkpointMutex_);
  // wait_for returns false after a second without a stop, which starts a checkpoint, and true once
  // stopping_ is set, which ends the loop.
  while (!checkpointWake_.wait_for(lock, std::chrono::seconds(1), [this] { return stopping_; })) {
    lock.unlock();
    try {
      if (!db) db = std::make_unique<SqliteConnection>(path_);
      // PASSIVE copies what it can from the log into the database without waiting for readers or
      // writers.
      db->exec("PRAGMA wal_checkpoint(PASSIVE)");
    } catch (const SqliteError&) {
      db.reset();  // tried again in a second
    }
    lock.lock();
  }
}

// Takes the connection returned last, or opens a new one outside the lock so that a slow open
// holds up nobody else.
std::unique_ptr<SqliteConnection> ScoreStore::borrow() {
  {
    std::lock_guard lock(poolMutex_);
    if (!idle_.empty()) {
      auto connection = std::move(idle_.back());
      idle_.pop_back();
      return connection;
    }
  }
  return std::make_unique<SqliteConnection>(path_);
}

void ScoreStore::giveBack(std::unique_ptr<SqliteConnection> connection) {
  if (!connection) return;
  std::lock_guard lock(poolMutex_);
  idle_.push_back(std::move(connection));
}

bool ScoreStore::addHandshake(const std::string& id, const std::string& code, std::int64_t nowMs) {
  return writing([&](SqliteConnection& db) {
    {
      auto insert = db.prepare("INSERT OR IGNORE INTO handshakes(id, code, used_ms) VALUES(?1, ?2, ?3)");
      insert->bind(1, id).bind(2, code).bind(3, nowMs);
      insert->step();
    }
    // Must be read before the deletes below, which change the count. An identifier already taken
    // is ignored by the insert and gives 0.
    bool added = db.changes() == 1;
    db.prepare("DELETE FROM handshakes WHERE used_ms < ?1")->bind(1, nowMs - kHandshakeIdleMs).step();
    // LIMIT -1 means no limit, so the subquery skips the newest kHandshakeLimit rows and yields
    // the rest: with a limit of 3 and 5 rows, the 2 longest unused go.
    db.prepare(
          "DELETE FROM handshakes WHERE id IN "
          "(SELECT id FROM handshakes ORDER BY used_ms DESC LIMIT -1 OFFSET ?1)")
        ->bind(1, std::int64_t{kHandshakeLimit})
        .step();
    return added;
  });
}

std::optional<ScoreStore::Handshake> ScoreStore::handshake(const std::string& id) {
  Lease lease(*this);
  auto select = (*lease).prepare("SELECT code, used_ms FROM handshakes WHERE id = ?1");
  select->bind(1, id);
  if (!select->step()) return std::nullopt;
  return Handshake{select->text(0), select->integer(1)};
}

void ScoreStore::touchHandshake(const std::string& id, const Handshake& handshake, std::int64_t nowMs) {
  // used_ms can lag behind the real last use by up to an hour, so kHandshakeIdleMs must stay well
  // above that.
  if (nowMs - handshake.usedMs < kTouchEveryMs) return;
  writing([&](SqliteConnection& db) {
    db.prepare("UPDATE handshakes SET used_ms = ?2 WHERE id = ?1")->bind(1, id).bind(2, nowMs).step();
    return true;
  });
}

void ScoreStore::addScore(const std::string& board, const Entry& entry, std::int64_t clicks, const std::string& player,
                          std::int64_t nowMs) {
  writing([&](SqliteConnection& db) {
    db.prepare(
          "INSERT INTO scores(board, name, score, time, clicks, player, country, at_ms) "
          "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
        ->bind(1, board)
        .bind(2, entry.name)
        .bind(3, entry.score)
        .bind(4, entry.time)
        .bind(5, clicks)
        .bind(6, player)
        .bind(7, entry.country)
        .bind(8, nowMs)
        .step();
    db.prepare("DELETE FROM scores WHERE board = ?1 AND at_ms <= ?2")->bind(1, board).bind(2, nowMs - kDayMs).step();
    std::int64_t aged = db.changes();
    std::int64_t rows;
    {
      // Keeps a running row count, so a write need not count the board: 500 rows, one added and 3
      // aged out give 498. RETURNING yields the new value.
      auto count = db.prepare(
          "INSERT INTO board_rows(board, rows) VALUES(?1, 1 - ?2) "
          "ON CONFLICT(board) DO UPDATE SET rows = rows + 1 - ?2 RETURNING rows");
      count->bind(1, board).bind(2, aged).step();
      rows = count->integer(0);
    }
    // Trimming walks the whole list, so it waits until the list has grown by the slack.
    if (rows > kBoardLength + kBoardSlack) {
      // Uses the order of readList, so the rows cut are the lowest ranked; among equal scores the
      // older id stays.
      db.prepare(
            "DELETE FROM scores WHERE id IN (SELECT id FROM scores WHERE board = ?1 "
            "ORDER BY score DESC, id LIMIT -1 OFFSET ?2)")
          ->bind(1, board)
          .bind(2, std::int64_t{kBoardLength})
          .step();
      // Counts afresh, so the counter matches the table again after trimming.
      db.prepare("UPDATE board_rows SET rows = (SELECT count(*) FROM scores WHERE board = ?1) WHERE board = ?1")
          ->bind(1, board)
          .step();
    }
    return true;
  });
}

ScoreStore::List ScoreStore::readList(const std::string& board, const std::optional<OwnEntry>& own,
                                      std::int64_t nowMs) {
  Lease lease(*this);
  SqliteConnection& db = *lease;
  // One read transaction, so the list and the position come from the same moment.
  ReadTransaction transaction(db);
  List list;
  {
    const std::int64_t since = nowMs - kDayMs;
    {
      // The age test is needed because old rows are deleted only when someone writes to the same
      // board.
      auto select = db.prepare(
          "SELECT name, score, time, country FROM scores INDEXED BY scores_rank WHERE board = ?1 AND at_ms > ?2 "
          "ORDER BY score DESC, id LIMIT ?3");
      select->bind(1, board).bind(2, since).bind(3, std::int64_t{kListLength});
      while (select->step())
        list.entries.push_back({select->text(0), select->integer(1), select->text(2), select->text(3)});
    }
    if (own) {
      std::optional<std::int64_t> ownId;
      {
        // The entry must match in every field, the time as the same text; of identical entries the
        // oldest counts.
        auto find = db.prepare(
            "SELECT id FROM scores INDEXED BY scores_player WHERE board = ?1 AND player = ?2 AND score = ?3 AND name = "
            "?4 AND time = ?5 "
            "AND at_ms > ?6 ORDER BY id LIMIT 1");
        find->bind(1, board)
            .bind(2, own->player)
            .bind(3, own->score)
            .bind(4, own->name)
            .bind(5, own->time)
            .bind(6, since);
        if (find->step()) ownId = find->integer(0);
      }
      if (ownId) {
        // Counts the entries ahead: higher scores, and equal ones with a smaller id. With 90, 80,
        // 80 and 70, the second 80 gets 2. The test score >= ?3 adds nothing to the result but
        // bounds the index range. The position may lie beyond the kListLength entries returned.
        auto rank = db.prepare(
            "SELECT count(*) FROM scores INDEXED BY scores_rank WHERE board = ?1 AND score >= ?3 AND at_ms > ?2 "
            "AND (score > ?3 OR id < ?4)");
        rank->bind(1, board).bind(2, since).bind(3, own->score).bind(4, *ownId);
        rank->step();
        list.position = rank->integer(0);
      }
    }
  }
  return list;
}

// The player's figures are running totals, so a new report replaces the old row, while the figures
// of the day grow by one finished puzzle and its words.
void ScoreStore::recordFigures(const std::string& player, const Figures& f, std::int64_t nowMs) {
  writing([&](SqliteConnection& db) {
    db.prepare(
          "INSERT OR REPLACE INTO player_figures(player, difficulty, best0, best1, sum0, sum1, finished0, finished1, "
          "started, words, updated_ms) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)")
        ->bind(1, player)
        .bind(2, std::int64_t{f.difficulty})
        .bindDouble(3, f.best[0])
        .bindDouble(4, f.best[1])
        .bindDouble(5, f.timeSum[0])
        .bindDouble(6, f.timeSum[1])
        .bind(7, f.finished[0])
        .bind(8, f.finished[1])
        .bind(9, f.started)
        .bind(10, f.words)
        .bind(11, nowMs)
        .step();
    db.prepare(
          "DELETE FROM player_figures WHERE (player, difficulty) IN (SELECT player, difficulty FROM player_figures "
          "ORDER BY updated_ms DESC LIMIT -1 OFFSET ?1)")
        ->bind(1, std::int64_t{kPlayerStatsLimit})
        .step();
    const std::int64_t day = nowMs / kDayMs;
    db.prepare(
          "INSERT INTO daily_figures(day, difficulty, finished, words) VALUES(?1, ?2, 1, ?3) "
          "ON CONFLICT(day, difficulty) DO UPDATE SET finished = finished + 1, words = words + excluded.words")
        ->bind(1, day)
        .bind(2, std::int64_t{f.difficulty})
        .bind(3, f.wordsThisPuzzle)
        .step();
    // Keeps today and the kDailyDays - 1 days before it: with 7 days on day 100, days up to 93 go
    // and 94 to 100 stay.
    db.prepare("DELETE FROM daily_figures WHERE day <= ?1")->bind(1, day - kDailyDays).step();
    return true;
  });
}

ScoreStore::Global ScoreStore::globalFigures(int difficulty, std::int64_t nowMs) {
  Lease lease(*this);
  SqliteConnection& db = *lease;
  Global g;
  ReadTransaction transaction(db);
  {
    {
      // total gives 0 where no row counts, while avg gives NULL, which is tested below. Negative
      // values and halves never finished stay out of the averages. The average time weighs each
      // player by puzzles finished: 100 over 2 puzzles and 30 over 1 give 130 / 3, about 43.3.
      auto sums = db.prepare(
          "SELECT "
          "total(CASE WHEN finished0 > 0 AND sum0 >= 0 THEN sum0 END), "
          "total(CASE WHEN finished0 > 0 AND sum0 >= 0 THEN finished0 END), "
          "total(CASE WHEN finished1 > 0 AND sum1 >= 0 THEN sum1 END), "
          "total(CASE WHEN finished1 > 0 AND sum1 >= 0 THEN finished1 END), "
          "avg(CASE WHEN finished0 > 0 AND best0 >= 0 THEN best0 END), "
          "avg(CASE WHEN finished1 > 0 AND best1 >= 0 THEN best1 END), "
          "total(max(words, 0)), total(max(started, 0)), total(max(finished0, 0)), total(max(finished1, 0)) "
          "FROM player_figures WHERE difficulty = ?1");
      sums->bind(1, std::int64_t{difficulty});
      sums->step();
      // Columns 0 and 1 hold time and count of half 0, columns 2 and 3 those of half 1, and 4 and
      // 5 the best averages.
      for (int half = 0; half < 2; ++half) {
        double count = sums->real(1 + 2 * half);
        g.averageTime[half] = count > 0 ? sums->real(2 * half) / count : 0;
        g.averageBest[half] = sums->isNull(4 + half) ? 0 : sums->real(4 + half);
      }
      g.words = static_cast<std::int64_t>(sums->real(6));
      g.started = static_cast<std::int64_t>(sums->real(7));
      g.finished[0] = static_cast<std::int64_t>(sums->real(8));
      g.finished[1] = static_cast<std::int64_t>(sums->real(9));
    }
    const std::int64_t today = nowMs / kDayMs;
    // Filled with zeros first, so a day without a row still has its place in the series.
    g.wordsDaily.assign(kDailyDays, 0);
    g.finishedDaily.assign(kDailyDays, 0);
    auto daily =
        db.prepare("SELECT day, finished, words FROM daily_figures WHERE difficulty = ?1 AND day > ?2 AND day <= ?3");
    daily->bind(1, std::int64_t{difficulty}).bind(2, today - kDailyDays).bind(3, today);
    while (daily->step()) {
      // Oldest day first: with 7 days on day 100, day 94 gets index 0 and day 100 index 6. The
      // range in the query keeps the index within the vector.
      auto index = static_cast<std::size_t>(daily->integer(0) - (today - kDailyDays + 1));
      g.finishedDaily[index] = daily->integer(1);
      g.wordsDaily[index] = daily->integer(2);
    }
  }
  return g;
}

bool ScoreStore::writeTournament(std::int64_t week, int difficulty, const std::string& player, std::int64_t score,
                                 const std::string& time, const std::string& name, const std::string& language,
                                 std::int64_t nowMs) {
  return writing([&](SqliteConnection& db) {
    // Only this week and the last one are ever read.
    db.prepare("DELETE FROM tournament WHERE week < ?1")->bind(1, week - 7).step();
    bool known;
    {
      auto find = db.prepare("SELECT 1 FROM tournament WHERE week = ?1 AND difficulty = ?2 AND player = ?3");
      find->bind(1, week).bind(2, std::int64_t{difficulty}).bind(3, player);
      known = find->step();
    }
    if (!known) {
      auto count = db.prepare("SELECT count(*) FROM tournament WHERE week = ?1 AND difficulty = ?2");
      count->bind(1, week).bind(2, std::int64_t{difficulty});
      count->step();
      // Only a new player can be turned away; a known one may still improve. Returning false is no
      // error, so the delete above is still committed.
      if (count->integer(0) >= kTournamentPlayers) return false;
    }
    // The final WHERE keeps the best score: an equal or lower one leaves the whole row as it was,
    // time and name included.
    db.prepare(
          "INSERT INTO tournament(week, difficulty, player, score, time, name, language, at_ms) "
          "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT(week, difficulty, player) DO UPDATE SET "
          "score = excluded.score, time = excluded.time, name = excluded.name, language = excluded.language, "
          "at_ms = excluded.at_ms WHERE excluded.score > tournament.score")
        ->bind(1, week)
        .bind(2, std::int64_t{difficulty})
        .bind(3, player)
        .bind(4, score)
        .bind(5, time)
        .bind(6, name)
        .bind(7, language)
        .bind(8, nowMs)
        .step();
    return true;
  });
}

// A player without a score is missing from the map, and one named twice appears once. The single
// transaction makes all the scores come from the same moment.
std::map<std::string, ScoreStore::TournamentScore> ScoreStore::tournamentScores(
    std::int64_t week, int difficulty, const std::vector<std::string>& players) {
  Lease lease(*this);
  SqliteConnection& db = *lease;
  std::map<std::string, TournamentScore> out;
  ReadTransaction transaction(db);
  for (const auto& player : players) {
    auto select = db.prepare("SELECT score, time FROM tournament WHERE week = ?1 AND difficulty = ?2 AND player = ?3");
    select->bind(1, week).bind(2, std::int64_t{difficulty}).bind(3, player);
    if (select->step()) out[player] = {select->integer(0), select->text(1)};
  }
  return out;
}

}  // namespace lexmoor::server
