#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lexmoor::server {

// A failed SQLite call; the request that met it is answered with a server error.
class SqliteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Statement {
 public:
  Statement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters are numbered from 1; every value reaches SQLite as a bound parameter.
  Statement& bind(int index, std::string_view text);
  Statement& bind(int index, std::int64_t number);
  Statement& bindDouble(int index, double number);
  // True while a row is there; false when done.
  bool step();
  void reset();

  std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
  double real(int column) const { return sqlite3_column_double(statement_, column); }
  std::string text(int column) const;
  bool isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_;
};

// One connection with its prepared statements, used by one thread at a time.
class SqliteConnection {
 public:
  explicit SqliteConnection(const std::string& path);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  void exec(const char* sql);
  // Rows changed by the last statement.
  std::int64_t changes() const { return sqlite3_changes64(db_); }
  // Prepared once per connection; the handle resets it when it goes, so no statement keeps a
  // read snapshot open between requests.
  class Query {
   public:
    explicit Query(Statement& statement) : statement_(statement) {}
    ~Query() { statement_.reset(); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    Statement* operator->() { return &statement_; }

   private:
    Statement& statement_;
  };
  Query prepare(const char* sql);

 private:
  sqlite3* db_ = nullptr;
  std::map<const char*, std::unique_ptr<Statement>> statements_;
};

// BEGIN IMMEDIATE ... COMMIT, rolled back when left without commit().
class Transaction {
 public:
  explicit Transaction(SqliteConnection& connection);
  ~Transaction();
  void commit();

 private:
  SqliteConnection& connection_;
  bool done_ = false;
};

// BEGIN ... ROLLBACK around reads that must see one moment of the file.
class ReadTransaction {
 public:
  explicit ReadTransaction(SqliteConnection& connection);
  ~ReadTransaction();

 private:
  SqliteConnection& connection_;
};

}  // namespace lexmoor::server
