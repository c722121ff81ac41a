/*
 * Checks which argument lists CommandLine::parse accepts: a good list yields a result with its
 * fields set, a bad one yields nothing and leaves a message in the error string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launch/CommandLine.h"

namespace {
using lexmoor::CommandLine;

TEST(CommandLineTest, ParsesOptions) {
  std::string error;
  auto cl = CommandLine::parse({"--size", "600x1000", "--store", "/tmp/x", "--config", "/tmp/l.conf"}, error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->width, 600);
  EXPECT_EQ(cl->height, 1000);
  EXPECT_EQ(cl->storeFolder, "/tmp/x");
  EXPECT_EQ(cl->configFile, "/tmp/l.conf");
  auto none = CommandLine::parse({}, error);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->width, 0);  // fit the screen
}

TEST(CommandLineTest, RejectsBadArguments) {
  // Sizes need two numbers joined by a lower-case x, and 10x10 is refused despite its correct
  // form.
  const std::vector<std::vector<std::string>> bad = {
      {"--size"}, {"--size", "640"}, {"--size", "640x"}, {"--size", "x960"}, {"--size", "640x960x2"},
      {"--size", "-640x960"}, {"--size", "10x10"}, {"--size", "640X960"}, {"--store"}, {"--store", ""}, {"--config"},
      {"--fullscreen"},
  };
  for (const auto& args : bad) {
    std::string error;
    EXPECT_FALSE(CommandLine::parse(args, error)) << args.back();
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
