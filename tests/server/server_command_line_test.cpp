/*
 * Checks ServerCommandLine::parse against a table: a Case pairs an argument list with either the
 * address and port it must yield or a refusal, and one test body handles both outcomes. The cases
 * pin the defaults, the split of a --listen value into host and port with the IPv6 brackets
 * removed, and the refusal of bad options, ports and missing values.
 */
#include <gtest/gtest.h>

#include "server/ServerCommandLine.h"

namespace {
using lexmoor::server::ServerCommandLine;

struct Case {
  const char* name;
  std::vector<std::string> args;
  bool ok;
  std::string address;
  int port;
};

class ServerCommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(ServerCommandLineTest, Parses) {
  const Case& c = GetParam();
  std::string error;
  auto parsed = ServerCommandLine::parse(c.args, error);
  // Ends the test on a mismatch, so parsed is dereferenced below only when it holds a value.
  ASSERT_EQ(parsed.has_value(), c.ok) << error;
  if (!c.ok) {
    EXPECT_FALSE(error.empty());
    return;
  }
  EXPECT_EQ(parsed->address, c.address);
  EXPECT_EQ(parsed->port, c.port);
}

INSTANTIATE_TEST_SUITE_P(
    Options, ServerCommandLineTest,
    ::testing::Values(
        Case{"Defaults", {}, true, "127.0.0.1", 8642},
        Case{"Listen", {"--listen", "127.0.0.1:0"}, true, "127.0.0.1", 0},
        Case{"ListenSixWithBrackets", {"--listen", "[::1]:9000"}, true, "::1", 9000},
        Case{"DatabaseAndSettings", {"--db", "/tmp/x.sqlite", "--config", "/tmp/x.conf"}, true, "127.0.0.1", 8642},
        Case{"UnknownOption", {"--port", "80"}, false, "", 0},
        Case{"ListenWithoutPort", {"--listen", "127.0.0.1"}, false, "", 0},
        Case{"PortTooLarge", {"--listen", "127.0.0.1:65536"}, false, "", 0},
        Case{"PortNotANumber", {"--listen", "127.0.0.1:80x"}, false, "", 0},
        Case{"DatabaseWithoutPath", {"--db"}, false, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
