/*
 * Checks how shared objects are kept by setting values, flushing them and reading them back after
 * a reopen, which drops what was only in memory. Some cases write payload text straight into the
 * SQLite table to see how broken or very deeply nested JSON is read. Such a write needs the table
 * to exist, so those cases flush an object first.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "runtime/store/SharedObject.h"
#include "support/TestSupport.h"

namespace {
using lexmoor::test::RuntimeFixture;
using nlohmann::json;

class SharedObjectTest : public RuntimeFixture {
 protected:
  void reopen() { rt::SharedObject::setStoreFolder(storeFolder()); }
  // Goes round flush(), so the payload need not be valid JSON. The store is closed while the
  // second connection writes, and opened again so that the next lookup reads the new row.
  void writeRawPayload(const std::string& name, const std::string& payload) {
    rt::SharedObject::closeStore();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((storeFolder() + "/store.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO objects VALUES(?, ?)", -1, &st, nullptr), SQLITE_OK);
    sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, payload.c_str(), static_cast<int>(payload.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(db);
    reopen();
  }
};

TEST_F(SharedObjectTest, RoundTripKeepsTypesApart) {
  // Pairs such as "true" and true, or "2" and 2, would become equal if the stored form lost their
  // types.
  json state = json::array({"true", true, "2", 2, 2.5, json::array({"a", json::array({1, false})}), nullptr});
  {
    auto so = rt::SharedObject::getLocal("mixed");
    so->data["state"] = state;
    ASSERT_TRUE(so->flush());
  }
  reopen();
  auto so = rt::SharedObject::getLocal("mixed");
  EXPECT_EQ(so->data["state"], state);
  EXPECT_TRUE(so->data["state"][0].is_string());
  EXPECT_TRUE(so->data["state"][1].is_boolean());
  EXPECT_TRUE(so->data["state"][3].is_number_integer());
}

TEST_F(SharedObjectTest, SameInstancePerNameAndUnflushedDataIsNotStored) {
  auto a = rt::SharedObject::getLocal("x");
  a->data["state"] = 1;
  // The value shows without a flush because both lookups share one object. After the reopen the
  // handle a is still alive, yet the lookup no longer gives its data.
  EXPECT_EQ(rt::SharedObject::getLocal("x")->data["state"], 1);
  reopen();
  EXPECT_FALSE(rt::SharedObject::getLocal("x")->data.contains("state"));
}

TEST_F(SharedObjectTest, StateIsNullUntilSetAndSettingItStoresIt) {
  EXPECT_TRUE(rt::SharedObject::getLocal("fresh")->state().is_null());
  // No flush() follows: setState() has to write the value itself.
  ASSERT_TRUE(rt::SharedObject::getLocal("fresh")->setState(json::array({3, "x"})));
  reopen();
  EXPECT_EQ(rt::SharedObject::getLocal("fresh")->state(), json::array({3, "x"}));
}

TEST_F(SharedObjectTest, ClearRemovesTheStoredObject) {
  auto so = rt::SharedObject::getLocal("gone");
  so->data["state"] = "v";
  so->flush();
  so->clear();
  reopen();
  EXPECT_TRUE(rt::SharedObject::getLocal("gone")->data.empty());
}

TEST_F(SharedObjectTest, DamagedRowReadsAsMissing) {
  rt::SharedObject::getLocal("ok")->flush();  // creates the database
  // The first payload fails to parse. The other two are valid JSON, but an array and a text are
  // not the object that data has to be.
  for (const char* payload : {"{not json", "[1,2]", "\"text\""}) {
    writeRawPayload("bad", payload);
    EXPECT_TRUE(rt::SharedObject::getLocal("bad")->data.empty()) << payload;
  }
}

// Puts the core inside depth levels: nested(2, '[', ']') gives [[1]], and with braces it gives
// {"k":{"k":1}}.
std::string nested(int depth, char open, char close, const std::string& core = "1") {
  std::string out;
  for (int i = 0; i < depth; ++i) out += open == '{' ? "{\"k\":" : std::string(1, open);
  out += core;
  out += std::string(depth, close);
  return out;
}

TEST_F(SharedObjectTest, PayloadsNestedTooDeeplyReadAsMissing) {
  struct Case {
    const char* name;
    std::string state;
    bool readable;
  };
  // Brackets inside a text are no nesting. In the last case an escaped quote comes first: taken
  // for the end of the text, it would make the brackets after it count as levels.
  const std::string brackets(200000, '[');
  const Case cases[] = {
      {"arrays 200000 deep", nested(200000, '[', ']'), false},
      {"objects 200000 deep", nested(200000, '{', '}'), false},
      {"unclosed brackets", brackets, false},
      {"at the bound", nested(63, '[', ']'), true},  // the outer object is the 64th level
      {"one past the bound", nested(64, '[', ']'), false},
      {"brackets inside a text", "[\"" + brackets + "\"]", true},
      {"brackets after an escaped quote", "[\"\\\"" + brackets + "\"]", true},
  };
  rt::SharedObject::getLocal("ok")->flush();
  for (const auto& c : cases) {
    writeRawPayload("deep", "{\"state\":" + c.state + "}");
    auto so = rt::SharedObject::getLocal("deep");
    EXPECT_EQ(so->data.contains("state"), c.readable) << c.name;
    json copy = so->data;  // copies and writes recurse: they must be safe on what was read
    EXPECT_FALSE(copy.dump().empty()) << c.name;
  }
}

TEST_F(SharedObjectTest, DatabaseFileIsPrivate) {
  rt::SharedObject::getLocal("p")->flush();
  struct stat st {};
  ASSERT_EQ(stat((storeFolder() + "/store.sqlite").c_str(), &st), 0);
  // The mask drops the file type bits; 0600 lets the owner read and write and nobody else.
  EXPECT_EQ(st.st_mode & 0777, 0600);
}

}  // namespace
