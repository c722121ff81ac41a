/*
 * Stores named JSON objects in one SQLite table, a row per name with the payload as text. Reads
 * and writes share the single Store behind store(), which opens the database when first needed and
 * checks it before use. getLocal reads a row into a cached instance; flush and clear go through
 * writeRow, which runs a transaction. A damaged database is closed, renamed and replaced by an
 * empty one. A busy or unwritable one stays in place: a read then gives an empty object and a
 * write returns false.
 */
#include "runtime/store/SharedObject.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string_view>

#include "runtime/time/Scheduler.h"
#include "runtime/trace/Trace.h"

namespace rt {
namespace {

constexpr const char* kFileName = "store.sqlite";
// SQLite derives these names from the database file's name, so the files have to move together
// with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// No stored payload of the game comes near this; the JSON parser and everything that copies or
// writes a value recurse once per level, so a deeper payload could overflow the stack.
constexpr int kMaxNesting = 64;

// Bracket depth outside strings, counted without recursion.
bool nestedDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    // Brackets inside a string are plain text. The character after a backslash is skipped, so an
    // escaped quote does not end the string.
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 64, the 65th open bracket returns true at once and the rest is not read.
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// Codes that say the file is not a sound database; anything else (busy, full, no access) is
// no reason to give its content up.
bool isDamage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }

// Damaged leads to the file being set aside; Failed leaves it where it is, because its content may
// still be good.
enum class Check { Sound, Damaged, Failed };

// The one connection and the instances handed out so far. db is null whenever the store is closed,
// and open() relies on that to decide whether there is work to do.
struct Store {
  std::string folder;
  sqlite3* db = nullptr;
  std::map<std::string, std::shared_ptr<SharedObject>> cache;

  ~Store() { close(); }
  std::string path() const { return folder + "/" + kFileName; }
  void closeDb() {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }
  // Callers that still hold an object keep it alive through their shared_ptr; the next getLocal
  // for its name builds a new instance from the database.
  void close() {
    closeDb();
    cache.clear();
  }
  int exec(const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) trace("store: ", err ? err : sqlite3_errstr(rc), " in ", sql);
    sqlite3_free(err);
    return rc;
  }
  // The first column of the first row, or the statement's error code.
  int queryText(const char* sql, std::string& out) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(st);
      if (rc == SQLITE_ROW) {
        // A NULL column gives an empty string, just as a missing row does. check() needs this:
        // group_concat over no columns is NULL.
        const unsigned char* text = sqlite3_column_text(st, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
      } else if (rc == SQLITE_DONE) {
        out.clear();
        rc = SQLITE_OK;
      }
    }
    sqlite3_finalize(st);
    return rc;
  }

  bool openFile() {
    // With this mask SQLite creates the file as 0600 from the start, not readable by others for a
    // moment. The chmod below covers a file that already existed. The mask belongs to the whole
    // process, so it is put back right after the open.
    mode_t old = ::umask(0077);
    int rc = sqlite3_open_v2(path().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    ::umask(old);
    if (rc != SQLITE_OK) {
      // After a failed open SQLite usually still returns a handle, which holds the message and
      // must be closed. It is null when memory ran out.
      trace("store: cannot open ", path(), ": ", db ? sqlite3_errmsg(db) : "out of memory");
      closeDb();
      return false;
    }
    ::chmod(path().c_str(), 0600);
    // Extended codes carry the basic code in their low byte, which is why isDamage masks with
    // 0xff: 267 & 0xff is 11, SQLITE_CORRUPT.
    sqlite3_extended_result_codes(db, 1);
    // Waits up to two seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 2000);
    return true;
  }

  // Reads the whole file once: a damaged one is found now, not after the game has run on
  // without a store. why says what was wrong.
  Check check(std::string& why) {
    auto failed = [&](int rc, const char* what) {
      why = std::string(what) + ": " + sqlite3_errstr(rc);
      return isDamage(rc) ? Check::Damaged : Check::Failed;
    };
    std::string text;
    // Opening does not read the file yet, so this is the first statement to notice that it is not
    // a database.
    if (int rc = queryText("PRAGMA journal_mode=WAL", text); rc != SQLITE_OK) return failed(rc, "first read");
    // In WAL mode, FULL syncs the log at every commit, so a finished flush survives a power cut.
    if (int rc = exec("PRAGMA synchronous=FULL"); rc != SQLITE_OK) return failed(rc, "synchronous");
    if (int rc = queryText("PRAGMA quick_check", text); rc != SQLITE_OK) return failed(rc, "check");
    // quick_check gives a single row "ok" for an intact file and otherwise describes problems; the
    // first line, cut to 200 characters, is enough for the trace.
    if (text != "ok") {
      why = "check: " + text.substr(0, std::min<std::size_t>(text.find('\n'), 200));
      return Check::Damaged;
    }
    std::string columns;
    // Describes the table in one string: pk is 1 for the key column and 0 for a plain one, so the
    // table created below reads "name:1,payload:0". A missing table gives an empty string.
    int rc = queryText("SELECT group_concat(name || ':' || pk, ',') FROM pragma_table_info('objects')", columns);
    if (rc != SQLITE_OK) return failed(rc, "schema");
    if (columns.empty()) {
      // No objects table: a new file, or another program's database.
      std::string count;
      if (int rc2 = queryText("SELECT count(*) FROM sqlite_schema", count); rc2 != SQLITE_OK)
        return failed(rc2, "schema");
      // An empty schema means a new file. Tables without ours mean a foreign database, which is
      // moved aside rather than written into.
      if (count != "0") {
        why = "it holds another program's tables";
        return Check::Damaged;
      }
      if (int rc2 = exec("CREATE TABLE objects (name TEXT PRIMARY KEY, payload TEXT NOT NULL)"); rc2 != SQLITE_OK)
        return failed(rc2, "create");
    } else if (columns != "name:1,payload:0") {
      why = "its objects table has the columns " + columns.substr(0, 200);
      return Check::Damaged;
    }
    return Check::Sound;
  }

  // Renames the file and its companions to store-damaged-DATE.sqlite(-wal ...), so nothing of
  // it is lost and the next open starts afresh.
  bool setAside(const std::string& why) {
    // The connection must be closed before the rename, or SQLite would go on using the moved file.
    closeDb();
    const LocalDate d = Scheduler::instance().clock().localDate();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", d.year, d.month, d.day, d.hour, d.minute,
                  d.second);
    std::error_code ec;
    std::string aside;
    for (int n = 1;; ++n) {
      aside = folder + "/store-damaged-" + stamp;
      if (n > 1) aside += '-' + std::to_string(n);
      aside += ".sqlite";
      // rename replaces an existing target silently, so a free name is searched: a second file in
      // the same second gets "-2". symlink_status also sees a link whose target is gone.
      if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) break;
    }
    std::filesystem::rename(path(), aside, ec);
    if (ec) {
      trace("store: ", path(), " is damaged (", why, ") and cannot be moved aside: ", ec.message());
      return false;
    }
    // A log left behind would lie beside the fresh database under the name SQLite looks for. The
    // aside name plus the same suffix keeps the old log usable with the old file.
    for (const char* companion : kCompanions) {
      std::error_code ignored;
      if (std::filesystem::exists(path() + companion, ignored))
        std::filesystem::rename(path() + companion, aside + companion, ignored);
    }
    trace("store: ", path(), " is damaged (", why, "); moved aside as ", aside, ", starting a fresh store");
    return true;
  }

  // Safe to call before every access: it returns at once when open, and after a failure the next
  // call tries again.
  bool open() {
    if (db) return true;
    if (folder.empty()) folder = SharedObject::defaultStoreFolder();
    std::error_code ec;
    // An error is not tested here; without the folder openFile fails and traces it.
    std::filesystem::create_directories(folder, ec);
    ::chmod(folder.c_str(), 0700);
    struct stat st {};
    if (::stat(path().c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !setAside("it is not a file")) return false;
    // The first pass may set a damaged file aside, the second then opens a fresh one. A second
    // finding of damage gives up instead of looping.
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (!openFile()) return false;
      std::string why;
      Check c = check(why);
      if (c == Check::Sound) return true;
      if (c == Check::Failed) {
        // Busy or out of space, say: keep the file, run without a store for now.
        trace("store: cannot use ", path(), ": ", why);
        closeDb();
        return false;
      }
      if (attempt > 0 || !setAside(why)) break;
    }
    closeDb();
    return false;
  }

  // A statement found the file damaged while the game ran.
  void damagedInUse(int rc) {
    // setAside leaves db null, so the next open() builds the fresh store. Cached objects keep
    // their data and reach it with their next flush.
    if (db) setAside(std::string("in use: ") + sqlite3_errstr(rc));
  }
};

Store& store() {
  static Store s;
  return s;
}

// Returns an empty object for a missing row, an unusable payload or a store that does not open, so
// the caller needs no error path.
nlohmann::json readRow(const std::string& name) {
  auto& s = store();
  nlohmann::json result = nlohmann::json::object();
  if (!s.open()) return result;
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(s.db, "SELECT payload FROM objects WHERE name = ?", -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      // The view points into memory owned by the statement, so parsing has to finish before
      // sqlite3_finalize.
      std::string_view payload = text ? std::string_view(text, sqlite3_column_bytes(st, 0)) : std::string_view{};
      // Must come before the parse, which is itself recursive.
      if (nestedDeeperThan(payload, kMaxNesting)) {
        trace("store: object ", name, " is nested too deeply and reads as missing");
      } else {
        // With exceptions off, bad text gives a discarded value, which is_object() rejects along
        // with valid JSON of another kind, such as a list.
        auto parsed = nlohmann::json::parse(payload, nullptr, false);
        if (parsed.is_object())
          result = std::move(parsed);
        else
          trace("store: object ", name, " is damaged and reads as missing");
      }
    }
  }
  if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) trace("store: cannot read ", name, ": ", sqlite3_errmsg(s.db));
  // Finalized before damagedInUse, so no open statement keeps the connection alive while the file
  // is moved.
  sqlite3_finalize(st);
  if (isDamage(rc)) s.damagedInUse(rc);
  return result;
}

// SQLITE_DONE when written; otherwise the failing code, after the transaction is rolled back.
int tryWriteRow(Store& s, const std::string& name, const nlohmann::json* payload) {
  // IMMEDIATE takes the write lock now, so a busy database fails here before anything has changed.
  if (int rc = s.exec("BEGIN IMMEDIATE"); rc != SQLITE_OK) return rc;
  // A null payload selects the DELETE, which has one parameter; the upsert has two. Deleting a
  // name that has no row still ends in SQLITE_DONE.
  const char* sql = payload ? "INSERT INTO objects(name, payload) VALUES(?, ?) "
                              "ON CONFLICT(name) DO UPDATE SET payload = excluded.payload"
                            : "DELETE FROM objects WHERE name = ?";
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(s.db, sql, -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    std::string text;
    if (payload) {
      // Invalid UTF-8 is replaced on output; the default handler would throw with the transaction
      // open.
      text = payload->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      sqlite3_bind_text(st, 2, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    rc = sqlite3_step(st);
  }
  if (rc != SQLITE_DONE) trace("store: cannot write ", name, ": ", sqlite3_errmsg(s.db));
  sqlite3_finalize(st);
  if (rc == SQLITE_DONE) {
    int commit = s.exec("COMMIT");
    if (commit != SQLITE_OK) rc = commit;
  }
  // Some errors make SQLite roll back by itself. Autocommit is off only while the transaction is
  // still open, for example after a COMMIT that was busy.
  if (rc != SQLITE_DONE && !sqlite3_get_autocommit(s.db)) s.exec("ROLLBACK");
  return rc;
}

bool writeRow(const std::string& name, const nlohmann::json* payload) {
  auto& s = store();
  // A write that finds the file damaged sets it aside and goes to the fresh store once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!s.open()) return false;
    int rc = tryWriteRow(s, name, payload);
    if (rc == SQLITE_DONE) return true;
    if (!isDamage(rc)) return false;
    s.damagedInUse(rc);
  }
  return false;
}

}  // namespace

std::string SharedObject::defaultStoreFolder() {
  // A variable set to an empty string counts as unset; otherwise the path would become "/lexmoor".
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/lexmoor";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/lexmoor";
  return ".lexmoor";
}

// Opens nothing itself; the next read or write does. An object obtained earlier also writes to the
// new folder from then on.
void SharedObject::setStoreFolder(const std::string& folder) {
  auto& s = store();
  s.close();
  s.folder = folder;
}

std::string SharedObject::storeFolder() {
  auto& s = store();
  return s.folder.empty() ? defaultStoreFolder() : s.folder;
}

void SharedObject::closeStore() { store().close(); }

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name) {
  auto& s = store();
  if (auto it = s.cache.find(name); it != s.cache.end())
    return it->second;
  // The constructor is private, so make_shared cannot reach it.
  std::shared_ptr<SharedObject> obj(new SharedObject(name));
  obj->data = readRow(name);
  s.cache[name] = obj;
  return obj;
}

// The reference points into data, or to a shared null value, so it should not be kept across a
// change of data.
const nlohmann::json& SharedObject::state() const {
  static const nlohmann::json none;
  return data.is_object() && data.contains("state") ? data.at("state") : none;
}

bool SharedObject::setState(nlohmann::json value) {
  data["state"] = std::move(value);
  return flush();
}

bool SharedObject::flush() {
  // data is public and may have been assigned something else; readRow would take a stored
  // non-object for damage.
  if (!data.is_object()) data = nlohmann::json::object();
  return writeRow(name_, &data);
}

// The instance stays cached, so its holders go on sharing it, now empty. A failed delete is traced
// but not returned.
void SharedObject::clear() {
  data = nlohmann::json::object();
  writeRow(name_, nullptr);
}

}  // namespace rt
