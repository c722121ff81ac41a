#include "server/Sqlite.h"

namespace lexmoor::server {

namespace {
void check(sqlite3* db, int rc, std::string_view what) {
  if (rc != SQLITE_OK) throw SqliteError(std::string(what) + ": " + sqlite3_errmsg(db));
}
}  // namespace

Statement& Statement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before step().
  check(db_, sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT),
        "bind");
  return *this;
}

Statement& Statement::bind(int index, std::int64_t number) {
  check(db_, sqlite3_bind_int64(statement_, index, number), "bind");
  return *this;
}

Statement& Statement::bindDouble(int index, double number) {
  check(db_, sqlite3_bind_double(statement_, index, number), "bind");
  return *this;
}

bool Statement::step() {
  int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw SqliteError(std::string("step: ") + sqlite3_errmsg(db_));
}

void Statement::reset() {
  sqlite3_reset(statement_);
  // sqlite3_reset keeps the bound values; clearing them stops one use from leaking parameters into
  // the next.
  sqlite3_clear_bindings(statement_);
}

std::string Statement::text(int column) const {
  const auto* bytes = sqlite3_column_text(statement_, column);
  if (!bytes) return {};
  // The byte count is asked for after the text, so it measures the UTF-8 form, and embedded zero
  // bytes survive.
  return std::string(reinterpret_cast<const char*>(bytes),
                     static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

SqliteConnection::SqliteConnection(const std::string& path) {
  int rc =
      sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the message and must be closed; the
    // message is copied first.
    std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw SqliteError("cannot open " + path + ": " + message);
  }
  // Other server processes may hold the write lock for a moment.
  sqlite3_busy_timeout(db_, 5000);
  exec("PRAGMA journal_mode=WAL");
  // In WAL mode a commit is in the log before it returns, so a killed process loses nothing
  // it acknowledged; only a power cut could cost the last commits.
  exec("PRAGMA synchronous=NORMAL");
  // The store copies the log into the file from a thread of its own (ScoreStore).
  exec("PRAGMA wal_autocheckpoint=0");
}

SqliteConnection::~SqliteConnection() {
  // Statements must be finalized first, because sqlite3_close refuses a connection that still has
  // some.
  statements_.clear();
  sqlite3_close(db_);
}

void SqliteConnection::exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw SqliteError(message);
  }
}

SqliteConnection::Query SqliteConnection::prepare(const char* sql) {
  // The key is the pointer, not the text, so sql should be a string literal, whose address and
  // content stay fixed. If preparing throws, the slot stays null and the next call tries again.
  auto& slot = statements_[sql];
  if (!slot) {
    sqlite3_stmt* statement = nullptr;
    check(db_, sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr), "prepare");
    slot = std::make_unique<Statement>(db_, statement);
  }
  return Query(*slot);
}

Transaction::Transaction(SqliteConnection& connection) : connection_(connection) {
  // IMMEDIATE takes the write lock here, so any wait for another writer happens before the body
  // has done work.
  connection_.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  if (done_) return;
  try {
    connection_.exec("ROLLBACK");
  } catch (const SqliteError&) {
  }
}

void Transaction::commit() {
  connection_.exec("COMMIT");
  // Set only once COMMIT succeeded; if it throws, the destructor still rolls back.
  done_ = true;
}

// A plain BEGIN takes no snapshot yet; the first read inside fixes it.
ReadTransaction::ReadTransaction(SqliteConnection& connection) : connection_(connection) { connection_.exec("BEGIN"); }

ReadTransaction::~ReadTransaction() {
  try {
    connection_.exec("ROLLBACK");
  } catch (const SqliteError&) {
  }
}

}  // namespace lexmoor::server
