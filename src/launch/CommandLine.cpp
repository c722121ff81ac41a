/*
 * Turns the argument list into a CommandLine, or into an error text and an empty optional. The
 * loop reads options left to right, and an option that takes a value also consumes the next
 * argument. The first bad argument ends parsing, even when --help came before it, and a repeated
 * option keeps its last value.
 */
#include "launch/CommandLine.h"

#include <charconv>

namespace lexmoor {

// Splits at the first lower-case x, which is index 3 in "640x1136". width may already be
// overwritten when the answer is false.
bool parseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  auto number = [](const char* b, const char* e, int& out) {
    auto [end, ec] = std::from_chars(b, e, out);
    // Requiring end == e refuses leftovers, as in "640x1136p".
    return ec == std::errc() && end == e && out >= 64 && out <= 8192;
  };
  const char* s = text.data();
  return number(s, s + x, width) && number(s + x + 1, s + text.size(), height);
}

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return nullptr;
      }
      // Stepping i keeps the loop from reading the value as an option; even one starting with --
      // is taken as it stands.
      return &args[++i];
    };
    if (a == "--size") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if (!parseSize(*v, cl.width, cl.height)) {
        error = "--size wants WIDTHxHEIGHT, e.g. 640x1136, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (a == "--store") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "--store wants a folder";
        return std::nullopt;
      }
      cl.storeFolder = *v;
    } else if (a == "--config") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      cl.configFile = *v;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return cl;
}

const char* CommandLine::usage() {
  return "usage: lexmoor [--size WIDTHxHEIGHT] [--store FOLDER] [--config FILE]\n"
         "  --size   window size in pixels, and so the screen class (e.g. 640x960, 600x1000, 640x1136)\n"
         "  --store  keep the stored state in FOLDER\n"
         "  --config read the settings file FILE instead of the default one\n";
}

}  // namespace lexmoor
