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
  void writeRawPayload(const std::string& name, const std::string& payload) {
    rt::SharedObject::closeStore();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((storeFolder() + "/store.sqlite").c_str(), &db), SQLITE_OK);
    std::string sql = "INSERT OR REPLACE INTO objects VALUES('" + name + "', '" + payload + "')";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    reopen();
  }
};

TEST_F(SharedObjectTest, RoundTripKeepsTypesApart) {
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
  EXPECT_EQ(rt::SharedObject::getLocal("x")->data["state"], 1);
  reopen();
  EXPECT_FALSE(rt::SharedObject::getLocal("x")->data.contains("state"));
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
  for (const char* payload : {"{not json", "[1,2]", "\"text\""}) {
    writeRawPayload("bad", payload);
    EXPECT_TRUE(rt::SharedObject::getLocal("bad")->data.empty()) << payload;
  }
}

TEST_F(SharedObjectTest, ForeignDatabaseFileDoesNotCrash) {
  rt::SharedObject::closeStore();
  {
    FILE* f = fopen((storeFolder() + "/store.sqlite").c_str(), "wb");
    fputs("this is not a database at all, just some bytes to confuse sqlite", f);
    fclose(f);
  }
  reopen();
  auto so = rt::SharedObject::getLocal("any");
  EXPECT_TRUE(so->data.empty());
  so->data["state"] = 1;
  EXPECT_FALSE(so->flush());
}

TEST_F(SharedObjectTest, DatabaseFileIsPrivate) {
  rt::SharedObject::getLocal("p")->flush();
  struct stat st {};
  ASSERT_EQ(stat((storeFolder() + "/store.sqlite").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600);
}

}  // namespace
