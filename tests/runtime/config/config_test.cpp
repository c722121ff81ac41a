/*
 * Checks how settings are read from a file, a command line or the default folder, which values a
 * key takes, and what happens with files that could stall or swamp the start. Config is a single
 * shared instance, so the fixture resets it to the built-in values around each test. A temporary
 * folder holds the settings file and the trace log, and refusals show in set's return value or in
 * the traced text. The parameterised suite feeds one unusual file per row through
 * loadFromCommandLine, beside a thread that frees a blocked open.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "runtime/config/Config.h"
#include "runtime/trace/Trace.h"
#include "support/TestSupport.h"

namespace {

class ConfigTest : public lexmoor::test::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    folder = lexmoor::test::makeTempFolder("lexmoor-config");
    tracePath = (folder / "trace.log").string();
    rt::setTraceFile(tracePath);
    config().resetToBuiltIns();
  }
  void TearDown() override {
    // Tracing is turned away from the log before the folder that holds it is removed.
    rt::setTraceFile("");
    config().resetToBuiltIns();
    std::filesystem::remove_all(folder);
    RuntimeFixture::TearDown();
  }
  static rt::Config& config() { return rt::Config::instance(); }
  // Uses the same name each time, so a second call replaces the first file. The stream is a
  // temporary and is closed before the path is returned.
  std::string writeFile(const std::string& text) {
    auto path = (folder / "lexmoor.conf").string();
    std::ofstream(path) << text;
    return path;
  }
  std::string traced() const {
    std::ifstream in(tracePath);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::filesystem::path folder;
  std::string tracePath;
};

TEST_F(ConfigTest, FileValuesReplaceBuiltInsAndMissingKeysKeepThem) {
  std::string builtInKey = config().get("key_getScores");
  config().loadFile(writeFile("# score server on this machine\n"
                              "phpPath = http://127.0.0.1:8080/scores/\n"
                              "  key_check=Abcd1234  \n"
                              "\n"
                              "httpTimeoutMs = 5000\n"));
  EXPECT_EQ(config().get("phpPath"), "http://127.0.0.1:8080/scores/");
  EXPECT_EQ(config().get("key_check"), "Abcd1234");
  EXPECT_EQ(config().getInt("httpTimeoutMs"), 5000);
  EXPECT_EQ(config().get("key_getScores"), builtInKey);
}

TEST_F(ConfigTest, MissingFileGivesTheBuiltIns) {
  // This value must not survive: loading goes back to the built-ins even when there is no file to
  // read.
  config().set("phpPath", "https://elsewhere.invalid/");
  config().loadFile((folder / "absent.conf").string());
  EXPECT_EQ(config().get("phpPath"), "https://scores.invalid/");
  EXPECT_EQ(config().getInt("httpTimeoutMs"), 20000);
}

TEST_F(ConfigTest, UnknownKeysAndBadLinesAreTracedAndIgnored) {
  config().loadFile(writeFile("colour = blue\nno equals sign here\nsupportAddress = help@lexmoor.invalid\n"));
  EXPECT_EQ(config().get("supportAddress"), "help@lexmoor.invalid");
  EXPECT_NE(traced().find("unknown key colour"), std::string::npos);
  // Lines are counted from 1, and the one without an equals sign is the second.
  EXPECT_NE(traced().find(":2: not a key = value line"), std::string::npos);
}

TEST_F(ConfigTest, ValuesOfTheWrongFormKeepTheBuiltInAndSecretsNeverReachTheTrace) {
  std::string builtIn = config().get("key_write");
  // The three values for key_write have seven characters, nine characters, and eight with a space.
  // A refused value leaves the current one in place, as the check on key_write below shows.
  const std::pair<const char*, const char*> refused[] = {
      {"key_write", "short7x"},          {"key_write", "nine9999x"},     {"key_write", "with spc"},
      {"requestPassword", "S3cr3tPw"},  {"phpPath", "ftp://x.invalid/"}, {"phpPath", "https://no-slash.invalid"},
      {"facebookAppId", "12345"},        {"httpTimeoutMs", "0"},          {"httpTimeoutMs", "-5"},
  };
  for (const auto& [key, value] : refused) EXPECT_FALSE(config().set(key, value)) << key << " = " << value;
  EXPECT_EQ(config().get("key_write"), builtIn);
  config().loadFile(writeFile("key_check = Zyxw9876\nkey_getScores = bad\nrequestPassword = Q1w2\n"));
  std::string log = traced();
  // Accepted values must stay out of the log as well as refused ones. The last entry includes the
  // line end, so it matches only where those letters close a line.
  for (const char* secret : {"short7x", "nine9999x", "S3cr3tPw", "Zyxw9876", "Q1w2", "bad\n"})
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
  EXPECT_NE(log.find("key_getScores"), std::string::npos);
  EXPECT_TRUE(config().isSecret("key_check"));
  EXPECT_FALSE(config().isSecret("phpPath"));
}

TEST_F(ConfigTest, CommandLineNamesTheFile) {
  std::string path = writeFile("ratingPage = https://store.invalid/rate-me\n");
  const char* argv[] = {"lexmoor", "--size", "640x960", "--config", path.c_str()};
  rt::Config::loadFromCommandLine(5, argv);
  EXPECT_EQ(config().get("ratingPage"), "https://store.invalid/rate-me");
}

TEST_F(ConfigTest, DefaultFileLiesInTheConfigFolder) {
  // The variable belongs to the whole process, so it is set only around this load.
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  std::filesystem::create_directories(folder / "lexmoor");
  std::ofstream((folder / "lexmoor" / "lexmoor.conf").string()) << "crossPromotionLink = https://other.invalid/x\n";
  const char* argv[] = {"lexmoor"};
  rt::Config::loadFromCommandLine(1, argv);
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(config().get("crossPromotionLink"), "https://other.invalid/x");
}

struct FormCase {
  const char* key;
  std::string value;
  bool accepted;
};

TEST_F(ConfigTest, EveryFormIsCheckedAtItsEdges) {
  const std::string longName(35000, 'a');
  // The timeout rows accept 100 and 9999999 but refuse 99, 10000000 and the leading zero of 0100.
  // The values built from longName show that the checks also give the right answer at 35000
  // characters and more.
  const FormCase cases[] = {
      {"phpPath", "http://a/", true},
      {"phpPath", "https:///", false},
      {"phpPath", "https://a b/", false},
      {"phpPath", "https://" + longName + "/", true},
      {"phpPath", "https://" + longName + " /", false},
      {"adServiceAddress", "http://x", true},
      {"adServiceAddress", "http://", false},
      {"adServiceAddress", "httpx://a", false},
      {"adServiceAddress", "https://a\tb", false},
      {"supportAddress", "a@b", true},
      {"supportAddress", "a@b@c", false},
      {"supportAddress", "@b", false},
      {"supportAddress", "a@", false},
      {"supportAddress", longName + "@" + longName, true},
      {"httpTimeoutMs", "100", true},
      {"httpTimeoutMs", "9999999", true},
      {"httpTimeoutMs", "99", false},
      {"httpTimeoutMs", "10000000", false},
      {"httpTimeoutMs", "0100", false},
      {"handshakeWord", "moor", true},
      {"handshakeWord", "Moor", false},
      {"proofMarker", "LX", true},
      {"proofMarker", "LXY", false},
      {"adSpaceId", "007", true},
      {"adSpaceId", "", false},
      {"adSpaceId", longName, false},
      {"key_check", "Abcd123\xC3", false},
      {"facebookPageId", "12345678901234x", false},
  };
  for (const auto& c : cases) {
    config().resetToBuiltIns();
    EXPECT_EQ(config().set(c.key, c.value), c.accepted) << c.key << " = " << c.value.substr(0, 40);
  }
}

// What a settings file must not do to the start: each is refused before any value is read.
struct HostileFile {
  const char* name;
  // Creates the file in the test's folder, or just names an existing device, and returns the path
  // to load.
  std::function<std::string(const std::filesystem::path& folder)> make;
  const char* traced;
  const char* keyCheckAfter;  // key_check once read: the file's line or the built-in value
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const HostileFile& f, std::ostream* os) { *os << f.name; }

class HostileSettingsFile : public ConfigTest, public ::testing::WithParamInterface<HostileFile> {};

// Should a FIFO's open block after all, a writer keeps opening it so the test fails instead of
// hanging.
class FifoUnblocker {
 public:
  explicit FifoUnblocker(std::string path)
      : thread_([this, path] {
          // The lock is held except while waiting, so done_ is read only under the mutex. If the
          // destructor sets it within five seconds, the thread ends without touching the path.
          std::unique_lock lock(mutex_);
          if (cv_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) return;
          blocked = true;
          do {
            // On a FIFO, a non-blocking open for writing fails at once when nobody is reading, so
            // this thread cannot hang itself. When a reader is waiting, the open succeeds and
            // releases it, and the close lets it see the end of the file.
            int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
          } while (!cv_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; }));
        }) {}
  ~FifoUnblocker() {
    {
      // Setting done_ under the mutex keeps the thread from missing it between its check and its
      // wait. The join has to follow, because the thread uses members that are about to be
      // destroyed.
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
  // Atomic because the test reads it while the thread may still be running.
  std::atomic<bool> blocked{false};

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool done_ = false;
  // Declared last so that the mutex, the condition variable and both flags exist before the thread
  // starts using them.
  std::thread thread_;
};

TEST_P(HostileSettingsFile, IsRefusedAndTheStartGoesOn) {
  const std::string builtIn = config().get("key_check");
  const std::string path = GetParam().make(folder);
  // Differs from the built-in, so the check on phpPath below shows that the load went back to the
  // built-ins.
  config().set("phpPath", "https://elsewhere.invalid/");
  const char* argv[] = {"lexmoor", "--config", path.c_str()};
  {
    FifoUnblocker guard(path);
    rt::Config::loadFromCommandLine(3, argv);
    EXPECT_FALSE(guard.blocked) << "the start waited on the file";
  }
  EXPECT_EQ(config().get("phpPath"), "https://scores.invalid/");
  // An empty keyCheckAfter stands for the built-in value read above. Only the LongValue row keeps
  // its key_check line, since there just the overlong line is dropped; the other inputs are
  // refused whole.
  EXPECT_EQ(config().get("key_check"), std::string(GetParam().keyCheckAfter).empty() ? builtIn : GetParam().keyCheckAfter);
  EXPECT_NE(traced().find(GetParam().traced), std::string::npos) << traced();
}

std::string fileWith(const std::filesystem::path& folder, const std::string& text) {
  auto path = (folder / "hostile.conf").string();
  std::ofstream(path) << text;
  return path;
}

// Reading /dev/zero never reaches an end, and a blocking open of a FIFO for reading waits for a
// writer, so neither can be treated like a plain file.
INSTANTIATE_TEST_SUITE_P(
    Inputs, HostileSettingsFile,
    ::testing::Values(
        HostileFile{"LongValue",
                    [](const auto& folder) {
                      return fileWith(folder, "phpPath = https://" + std::string(35000, 'x') +
                                                  "/\nkey_check = Abcd1234\n");
                    },
                    ":1: line too long", "Abcd1234"},
        HostileFile{"LongFile",
                    [](const auto& folder) {
                      // The comment lines alone take the file past 64 KiB, so the key_check after
                      // them must not take effect.
                      std::string text;
                      while (text.size() <= 64 * 1024) text += "# a comment line of some length, again and again\n";
                      return fileWith(folder, text + "key_check = Abcd1234\n");
                    },
                    "too large", ""},
        HostileFile{"DeviceOfZeros", [](const auto&) { return std::string("/dev/zero"); }, "not a regular file", ""},
        HostileFile{"Fifo",
                    [](const auto& folder) {
                      auto path = (folder / "fifo.conf").string();
                      ::mkfifo(path.c_str(), 0600);
                      return path;
                    },
                    "not a regular file", ""},
        HostileFile{"Folder",
                    [](const auto& folder) {
                      std::filesystem::create_directories(folder / "folder.conf");
                      return (folder / "folder.conf").string();
                    },
                    "not a regular file", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
