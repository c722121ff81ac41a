#include "runtime/store/SharedObject.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "runtime/trace/Trace.h"

namespace rt {
namespace {

struct Store {
  std::string folder;
  sqlite3* db = nullptr;
  std::map<std::string, std::shared_ptr<SharedObject>> cache;

  ~Store() { close(); }
  void close() {
    if (db) sqlite3_close(db);
    db = nullptr;
    cache.clear();
  }
  bool exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
      trace("store: ", err ? err : "error", " in ", sql);
      sqlite3_free(err);
      return false;
    }
    return true;
  }
  bool open() {
    if (db) return true;
    if (folder.empty()) folder = SharedObject::defaultStoreFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    ::chmod(folder.c_str(), 0700);
    std::string path = folder + "/store.sqlite";
    mode_t old = ::umask(0077);
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    ::umask(old);
    if (rc != SQLITE_OK) {
      trace("store: cannot open ", path, ": ", db ? sqlite3_errmsg(db) : "out of memory");
      if (db) sqlite3_close(db);
      db = nullptr;
      return false;
    }
    ::chmod(path.c_str(), 0600);
    sqlite3_busy_timeout(db, 2000);
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=FULL");
    if (!exec("CREATE TABLE IF NOT EXISTS objects (name TEXT PRIMARY KEY, payload TEXT NOT NULL)")) {
      // A foreign or damaged file: keep running without a store rather than crash.
      sqlite3_close(db);
      db = nullptr;
      return false;
    }
    return true;
  }
};

Store& store() {
  static Store s;
  return s;
}

nlohmann::json readRow(const std::string& name) {
  auto& s = store();
  if (!s.open()) return nlohmann::json::object();
  sqlite3_stmt* st = nullptr;
  nlohmann::json result = nlohmann::json::object();
  if (sqlite3_prepare_v2(s.db, "SELECT payload FROM objects WHERE name = ?", -1, &st, nullptr) != SQLITE_OK) {
    trace("store: cannot read ", name, ": ", sqlite3_errmsg(s.db));
    return result;
  }
  sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_step(st) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(st, 0);
    if (text) {
      auto parsed = nlohmann::json::parse(reinterpret_cast<const char*>(text), nullptr, false);
      if (parsed.is_object())
        result = std::move(parsed);
      else
        trace("store: object ", name, " is damaged and reads as missing");
    }
  }
  sqlite3_finalize(st);
  return result;
}

bool writeRow(const std::string& name, const nlohmann::json* payload) {
  auto& s = store();
  if (!s.open()) return false;
  if (!s.exec("BEGIN IMMEDIATE")) return false;
  const char* sql = payload ? "INSERT INTO objects(name, payload) VALUES(?, ?) "
                              "ON CONFLICT(name) DO UPDATE SET payload = excluded.payload"
                            : "DELETE FROM objects WHERE name = ?";
  sqlite3_stmt* st = nullptr;
  bool ok = sqlite3_prepare_v2(s.db, sql, -1, &st, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    std::string text;
    if (payload) {
      text = payload->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      sqlite3_bind_text(st, 2, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    ok = sqlite3_step(st) == SQLITE_DONE;
  }
  if (!ok) trace("store: cannot write ", name, ": ", sqlite3_errmsg(s.db));
  sqlite3_finalize(st);
  if (!s.exec(ok ? "COMMIT" : "ROLLBACK")) return false;
  return ok;
}

}  // namespace

std::string SharedObject::defaultStoreFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/lexmoor";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/lexmoor";
  return ".lexmoor";
}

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
  std::shared_ptr<SharedObject> obj(new SharedObject(name));
  obj->data = readRow(name);
  s.cache[name] = obj;
  return obj;
}

bool SharedObject::flush() {
  if (!data.is_object()) data = nlohmann::json::object();
  return writeRow(name_, &data);
}

void SharedObject::clear() {
  data = nlohmann::json::object();
  writeRow(name_, nullptr);
}

}  // namespace rt
