#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Every outside address, identifier, key and password, read from lexmoor.conf ("key = value"
// lines, "#" starts a comment). A missing file or key keeps the built-in value; an unknown key
// or a value of the wrong form is traced and ignored. Secret values never reach the trace.
class Config {
 public:
  static Config& instance();

  // Reads "--config FILE" when given, else $XDG_CONFIG_HOME/lexmoor/lexmoor.conf.
  static void loadFromCommandLine(int argc, const char* const* argv);
  static std::string defaultPath();

  // Back to the built-in values, then the file's lines on top; a missing file is no error.
  // A file that is not a regular one (a FIFO, a device, a folder) or is larger than 64 KiB is
  // refused before anything reads it, and a line longer than 4 KiB is ignored; both traced.
  enum class FileState { Read, Missing, Refused };
  FileState loadFile(const std::string& path);
  void loadText(std::string_view text, std::string_view origin = "settings");
  void resetToBuiltIns();

  // Known keys only; an unknown key is a programming error and answers the empty text.
  const std::string& get(std::string_view key) const;
  int getInt(std::string_view key) const;
  // Same checks as a line of the file; false when the key is unknown or the value is refused.
  bool set(std::string_view key, std::string_view value);

  bool isSecret(std::string_view key) const;
  std::vector<std::string> keys() const;

 private:
  Config();
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace rt
