#pragma once
#include <optional>
#include <string>
#include <vector>

namespace lexmoor::server {

// lexmoor-score-server [--listen ADDR:PORT] [--db PATH] [--config FILE]. Unknown options are
// errors.
struct ServerCommandLine {
  std::string address = "127.0.0.1";
  int port = 8642;
  std::string databasePath;  // empty: the default in the user's data folder
  std::string configFile;    // empty: the game's default settings file
  bool help = false;

  static std::optional<ServerCommandLine> parse(const std::vector<std::string>& args, std::string& error);
  static const char* usage();
};

}  // namespace lexmoor::server
