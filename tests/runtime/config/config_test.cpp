#include <gtest/gtest.h>

#include <fstream>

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
    rt::setTraceFile("");
    config().resetToBuiltIns();
    std::filesystem::remove_all(folder);
    RuntimeFixture::TearDown();
  }
  static rt::Config& config() { return rt::Config::instance(); }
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
  config().set("phpPath", "https://elsewhere.invalid/");
  config().loadFile((folder / "absent.conf").string());
  EXPECT_EQ(config().get("phpPath"), "https://scores.invalid/");
  EXPECT_EQ(config().getInt("httpTimeoutMs"), 20000);
}

TEST_F(ConfigTest, UnknownKeysAndBadLinesAreTracedAndIgnored) {
  config().loadFile(writeFile("colour = blue\nno equals sign here\nsupportAddress = help@lexmoor.invalid\n"));
  EXPECT_EQ(config().get("supportAddress"), "help@lexmoor.invalid");
  EXPECT_NE(traced().find("unknown key colour"), std::string::npos);
  EXPECT_NE(traced().find(":2: not a key = value line"), std::string::npos);
}

TEST_F(ConfigTest, ValuesOfTheWrongFormKeepTheBuiltInAndSecretsNeverReachTheTrace) {
  std::string builtIn = config().get("key_write");
  const std::pair<const char*, const char*> refused[] = {
      {"key_write", "short7x"},          {"key_write", "nine9999x"},     {"key_write", "with spc"},
      {"requestPassword", "S3cr3tPw"},  {"phpPath", "ftp://x.invalid/"}, {"phpPath", "https://no-slash.invalid"},
      {"facebookAppId", "12345"},        {"httpTimeoutMs", "0"},          {"httpTimeoutMs", "-5"},
  };
  for (const auto& [key, value] : refused) EXPECT_FALSE(config().set(key, value)) << key << " = " << value;
  EXPECT_EQ(config().get("key_write"), builtIn);
  config().loadFile(writeFile("key_check = Zyxw9876\nkey_getScores = bad\nrequestPassword = Q1w2\n"));
  std::string log = traced();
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
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  std::filesystem::create_directories(folder / "lexmoor");
  std::ofstream((folder / "lexmoor" / "lexmoor.conf").string()) << "crossPromotionLink = https://other.invalid/x\n";
  const char* argv[] = {"lexmoor"};
  rt::Config::loadFromCommandLine(1, argv);
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(config().get("crossPromotionLink"), "https://other.invalid/x");
}

}  // namespace
