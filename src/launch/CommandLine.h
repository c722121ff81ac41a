#pragma once
#include <optional>
#include <string>
#include <vector>

namespace lexmoor {

// The program's options: --size WxH (window size in pixels; 0 x 0 = fit the screen),
// --store DIR (where stored state lives) and --config FILE (the settings file). Unknown options
// are errors.
struct CommandLine {
  int width = 0;
  int height = 0;
  std::string storeFolder;
  std::string configFile;  // empty: the default settings file
  bool help = false;

  // Fills `error` and answers nothing when the arguments are wrong.
  static std::optional<CommandLine> parse(const std::vector<std::string>& args, std::string& error);
  static const char* usage();
};

// "640x1136" -> 640, 1136; false for anything else (sizes from 64 to 8192).
bool parseSize(const std::string& text, int& width, int& height);

}  // namespace lexmoor
