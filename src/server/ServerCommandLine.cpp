/*
 * Turns the server's arguments into a settings struct, or into an error text and nullopt. One pass
 * looks each argument up in a table that pairs an option with the string it fills. The listen text
 * is held aside and split into address and port after the pass, and fields that no option touches
 * keep their defaults.
 */
#include "server/ServerCommandLine.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

namespace lexmoor::server {

namespace {
// "127.0.0.1:8642" or "[::1]:8642"; port 0 lets the system pick.
bool parseListen(const std::string& text, std::string& address, int& port) {
  // The last colon separates the port, since an IPv6 address has colons of its own.
  auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string host = text.substr(0, colon);
  if (host.front() == '[') {
    if (host.size() < 3 || host.back() != ']') return false;
    host = host.substr(1, host.size() - 2);
  }
  const char* begin = text.data() + colon + 1;
  const char* end = text.data() + text.size();
  int value = -1;
  auto [stop, ec] = std::from_chars(begin, end, value);
  // Digits must reach the end, so "80x" fails on stop != end. The outputs are written only after
  // this test, so a refusal leaves them untouched.
  if (ec != std::errc() || stop != end || begin == end || value < 0 || value > 65535) return false;
  address = host;
  port = value;
  return true;
}
}  // namespace

std::optional<ServerCommandLine> ServerCommandLine::parse(const std::vector<std::string>& args, std::string& error) {
  ServerCommandLine cl;
  std::string listen;
  const std::pair<const char*, std::string*> valued[] = {
      {"--listen", &listen}, {"--db", &cl.databasePath}, {"--config", &cl.configFile}};
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      // Parsing goes on, so an unknown option after --help is still an error.
      cl.help = true;
      continue;
    }
    auto option = std::find_if(std::begin(valued), std::end(valued), [&](const auto& o) { return args[i] == o.first; });
    if (option == std::end(valued)) {
      error = "unknown option '" + args[i] + "'";
      return std::nullopt;
    }
    // The next argument is the value even when it looks like an option; a repeated option
    // overwrites the earlier value.
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      error = args[i] + " needs a value";
      return std::nullopt;
    }
    *option->second = args[++i];
  }
  if (!listen.empty() && !parseListen(listen, cl.address, cl.port)) {
    error = "--listen wants ADDRESS:PORT, e.g. 127.0.0.1:8642, not '" + listen + "'";
    return std::nullopt;
  }
  return cl;
}

const char* ServerCommandLine::usage() {
  return "usage: lexmoor-score-server [--listen ADDRESS:PORT] [--db PATH] [--config FILE]\n"
         "  --listen  the address and port to serve (default 127.0.0.1:8642; port 0 picks a free one)\n"
         "  --db      the database file (default: score-server.sqlite in the game's data folder)\n"
         "  --config  the settings file with the keys shared with the game (default: the game's own)\n";
}

}  // namespace lexmoor::server
