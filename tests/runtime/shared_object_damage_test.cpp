/*
 * Damages the SQLite file behind the shared objects in many ways and checks that the store goes on
 * working: a value flushed after the damage has to survive a reopen. The parameterised cases fill
 * the store, close it, break the file and open it again. The second group breaks the file through
 * another connection while the store is open. Both then look for a file set aside in the store
 * folder and at what is left of the old values.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "runtime/store/SharedObject.h"
#include "runtime/trace/Trace.h"
#include "support/TestSupport.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Opening for input and output keeps the rest of the file, where output alone would cut it to
// nothing. The bytes follow a fixed pattern (13, 180, 96 and so on), so every run does the same
// damage.
void overwrite(const fs::path& file, std::uintmax_t offset, std::size_t count) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(static_cast<std::streamoff>(offset));
  for (std::size_t i = 0; i < count; ++i) f.put(static_cast<char>((i * 167 + 13) % 251));
}

// The old file goes first, so SQLite starts an empty database that holds only what the statement
// creates. A failed ASSERT here leaves this helper, not the calling test.
void makeDatabase(const fs::path& file, const char* sql) {
  fs::remove(file);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// What becomes of the values stored before the damage.
enum class Outcome { SetAside, Emptied, Kept };

struct Damage {
  const char* name;
  std::function<void(const fs::path& file)> apply;
  Outcome outcome;
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the
// struct's raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class StoreFixture : public lexmoor::test::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    tracePath = storeFolder() + "/trace.log";
    rt::setTraceFile(tracePath);
  }
  void TearDown() override {
    rt::setTraceFile("");
    RuntimeFixture::TearDown();
  }
  fs::path file() const { return fs::path(storeFolder()) / "store.sqlite"; }
  // Setting the same folder again stands for a restart: later lookups read from the file.
  void reopen() { rt::SharedObject::setStoreFolder(storeFolder()); }
  // Enough rows for the file to have many pages.
  void fill() {
    // 40 values of 2000 characters make about 80,000 bytes, or some 20 pages of 4096, so the page
    // offsets overwritten below lie inside the file.
    for (int i = 0; i < 40; ++i) {
      auto so = rt::SharedObject::getLocal("old" + std::to_string(i));
      so->data["state"] = std::string(2000, static_cast<char>('a' + i % 26));
      ASSERT_TRUE(so->flush());
    }
    rt::SharedObject::closeStore();  // the last connection folds the log into the file
    // SQLite could replay pages from a leftover log over the damaged ones, and the case would no
    // longer test the damage.
    ASSERT_FALSE(fs::exists(file().string() + "-wal"));
  }
  std::vector<std::string> setAsideFiles() const {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(storeFolder()))
      if (entry.path().filename().string().starts_with("store-damaged-")) out.push_back(entry.path().filename());
    // Directory order is unspecified, so the names are sorted before they are compared.
    std::sort(out.begin(), out.end());
    return out;
  }
  std::string traced() const {
    std::ifstream in(tracePath);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::string tracePath;
};

class DamagedStore : public StoreFixture, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStore, AValueFlushedAfterTheDamageSurvivesARestart) {
  fill();
  GetParam().apply(file());
  reopen();
  auto so = rt::SharedObject::getLocal("found");
  // fill() stores no object of this name, so it has to be empty whatever became of the file.
  EXPECT_TRUE(so->data.empty());
  so->data["state"] = json::array({"MOOR", 3});
  ASSERT_TRUE(so->flush());

  reopen();  // a restart on the same folder
  EXPECT_EQ(rt::SharedObject::getLocal("found")->data["state"], json::array({"MOOR", 3}));
  // Object 3 was filled with 'a' + 3, so where the old values are kept it reads as 2000 times 'd'.
  const json old = rt::SharedObject::getLocal("old3")->data;
  switch (GetParam().outcome) {
    case Outcome::SetAside:
      // 2026-01-01 00:00 on the virtual clock.
      EXPECT_EQ(setAsideFiles(), std::vector<std::string>{"store-damaged-20260101-000000.sqlite"});
      EXPECT_NE(traced().find("moved aside as"), std::string::npos) << traced();
      EXPECT_TRUE(old.empty());
      break;
    case Outcome::Emptied:
      EXPECT_TRUE(setAsideFiles().empty());
      EXPECT_TRUE(old.empty());
      break;
    case Outcome::Kept:
      EXPECT_TRUE(setAsideFiles().empty());
      EXPECT_EQ(old.value("state", ""), std::string(2000, 'd'));
      break;
  }
}

// An SQLite file starts with 16 bytes of magic text, followed by two bytes for the page size,
// hence the offsets of BadHeader and BadPageSize. Pages count from 1, so offset 4096 * 1 starts
// page 2 and 4096 * 5 page 6. A file of length zero is a valid empty database to SQLite: the old
// values are gone, yet there is nothing to set aside.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedStore,
    ::testing::Values(
        Damage{"TruncatedToHalf", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }, Outcome::SetAside},
        Damage{"TruncatedInsideThePage", [](const fs::path& f) { fs::resize_file(f, 4096 + 1000); }, Outcome::SetAside},
        Damage{"CutToItsHeader", [](const fs::path& f) { fs::resize_file(f, 100); }, Outcome::SetAside},
        Damage{"OverwrittenWithGarbage", [](const fs::path& f) { overwrite(f, 0, fs::file_size(f)); }, Outcome::SetAside},
        Damage{"BadHeader", [](const fs::path& f) { overwrite(f, 0, 16); }, Outcome::SetAside},
        Damage{"BadPageSize", [](const fs::path& f) { overwrite(f, 16, 2); }, Outcome::SetAside},
        Damage{"BadPage", [](const fs::path& f) { overwrite(f, 4096 * 5, 4096); }, Outcome::SetAside},
        Damage{"BadRootPage", [](const fs::path& f) { overwrite(f, 4096 * 1, 4096); }, Outcome::SetAside},
        Damage{"AnotherProgramsDatabase",
               [](const fs::path& f) { makeDatabase(f, "CREATE TABLE scores(id INTEGER, points INTEGER)"); }, Outcome::SetAside},
        Damage{"ObjectsOfAnotherShape",
               [](const fs::path& f) { makeDatabase(f, "CREATE TABLE objects(id INTEGER, body BLOB)"); }, Outcome::SetAside},
        Damage{"FolderInItsPlace",
               [](const fs::path& f) {
                 // The inner folder keeps the outer one from being empty, so a plain remove() of
                 // it would fail.
                 fs::remove(f);
                 fs::create_directories(f / "inside");
               },
               Outcome::SetAside},
        Damage{"ZeroLength", [](const fs::path& f) { fs::resize_file(f, 0); }, Outcome::Emptied},
        Damage{"GarbageLogBesideIt",
               [](const fs::path& f) {
                 // The text is no valid log header, so SQLite ignores the log and the values in
                 // the main file stay readable.
                 std::ofstream(f.string() + "-wal") << std::string(5000, 'w');
               },
               Outcome::Kept}),
    [](const auto& info) { return std::string(info.param.name); });

// Another program breaks the file while the game runs: the next statement finds it and the
// store goes on in a fresh file.
class StoreDamagedInUse : public StoreFixture {
 protected:
  // The schema table can be updated only once writable_schema is on. The new root page lies far
  // beyond the end of the file. Changing schema_version makes the open connection drop its cached
  // schema; otherwise it would go on using the old root page.
  void breakFromOutside() {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA writable_schema=ON;"
                           "UPDATE sqlite_schema SET rootpage = 99999 WHERE name = 'objects';"
                           "PRAGMA schema_version = 4711;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
  }
};

TEST_F(StoreDamagedInUse, TheNextWriteSetsTheFileAsideAndLands) {
  fill();
  auto so = rt::SharedObject::getLocal("found");  // the store is open from here on
  breakFromOutside();
  so->data["state"] = "after";
  // The flush that meets the damage has to succeed itself; the caller does not try again.
  EXPECT_TRUE(so->flush());
  EXPECT_EQ(setAsideFiles().size(), 1u);
  reopen();
  EXPECT_EQ(rt::SharedObject::getLocal("found")->data["state"], "after");
}

TEST_F(StoreDamagedInUse, TheNextReadSetsTheFileAside) {
  fill();
  auto so = rt::SharedObject::getLocal("found");
  breakFromOutside();
  EXPECT_TRUE(rt::SharedObject::getLocal("old3")->data.empty());
  EXPECT_EQ(setAsideFiles().size(), 1u);
  // The object was fetched before the break and is still held, and it can be flushed into the
  // fresh file.
  so->data["state"] = "after";
  EXPECT_TRUE(so->flush());
  reopen();
  EXPECT_EQ(rt::SharedObject::getLocal("found")->data["state"], "after");
}

}  // namespace
