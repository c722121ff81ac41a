#include "runtime/config/Config.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "runtime/trace/Trace.h"

namespace rt {
namespace {

// A settings file is a few hundred bytes: anything far larger is not one.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
constexpr std::size_t kMaxLineBytes = 4 * 1024;

// Value forms are plain character loops: a regular-expression matcher recurses per character,
// and a long value would overflow the stack.
using Form = bool (*)(std::string_view);

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isAlnum(char c) { return isDigit(c) || isLower(c) || isUpper(c); }

template <std::size_t N, bool (*Is)(char)>
bool exactly(std::string_view v) {
  return v.size() == N && std::all_of(v.begin(), v.end(), Is);
}

bool digits(std::string_view v) { return !v.empty() && std::all_of(v.begin(), v.end(), isDigit); }
bool noSpace(std::string_view v) { return std::none_of(v.begin(), v.end(), isSpace); }

// "http://" or "https://" and at least one more character, none of them white space.
bool address(std::string_view v) {
  for (std::string_view scheme : {"https://", "http://"})
    if (v.starts_with(scheme)) return v.size() > scheme.size() && noSpace(v.substr(scheme.size()));
  return false;
}

// An address with at least one character between the scheme and the closing "/".
bool folderAddress(std::string_view v) {
  return v.size() > 1 && v.back() == '/' && address(v.substr(0, v.size() - 1));
}

bool mailAddress(std::string_view v) {
  auto at = v.find('@');
  return at != std::string_view::npos && at > 0 && at + 1 < v.size() && v.find('@', at + 1) == std::string_view::npos &&
         noSpace(v);
}

// 1 to 12 digits; a whole number from 1 with at most 10 digits.
bool hundredths(std::string_view v) { return v.size() <= 12 && digits(v); }
bool target(std::string_view v) { return v.size() <= 10 && v.front() != '0' && digits(v); }
// 100 to 9999999 milliseconds.
bool timeoutMs(std::string_view v) { return v.size() >= 3 && v.size() <= 7 && v.front() != '0' && digits(v); }

struct KeyRule {
  const char* name;
  const char* builtIn;
  Form form;  // the whole value must pass
  bool secret;
};

// The score server and the other outside services are not ours: the built-in addresses use the
// reserved .invalid domain so that a game without a settings file fails fast and offline.
const KeyRule kKeys[] = {
    {"phpPath", "https://scores.invalid/", folderAddress, false},
    {"key_check", "Lx7mQ2rA", exactly<8, isAlnum>, true},
    {"key_getScores", "Gs4kP9vE", exactly<8, isAlnum>, true},
    {"key_write", "Wr3nT8bZ", exactly<8, isAlnum>, true},
    {"requestPassword", "Vq5d", exactly<4, isAlnum>, true},
    {"handshakeWord", "moor", exactly<4, isLower>, true},
    {"proofMarker", "LX", exactly<2, isUpper>, true},
    {"facebookAppId", "123456789012345", exactly<15, isDigit>, false},
    {"facebookPageId", "543210987654321", exactly<15, isDigit>, false},
    {"adServiceAddress", "https://ads.invalid", address, false},
    {"adPublisherId", "923000001", digits, false},
    {"adSpaceId", "65000001", digits, false},
    {"ipLookup1", "http://iplookup1.invalid", address, false},
    {"ipLookup2", "http://iplookup2.invalid", address, false},
    {"ratingPage", "https://store.invalid/lexmoor/rate", address, false},
    {"makerProfilePage", "https://social.invalid/lexmoor", address, false},
    {"crossPromotionLink", "https://store.invalid/lexmoor/other", address, false},
    {"supportAddress", "support@lexmoor.invalid", mailAddress, false},
    {"httpTimeoutMs", "20000", timeoutMs, false},
    // Read by the score server only: the charity figures it answers, the amount donated in
    // hundredths of the unit in which the target counts.
    {"donationHundredths", "0", hundredths, false},
    {"donationTarget", "100", target, false},
};

const KeyRule* ruleOf(std::string_view key) {
  for (const auto& rule : kKeys)
    if (key == rule.name) return &rule;
  return nullptr;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}
}  // namespace

Config& Config::instance() {
  static Config config;
  return config;
}

Config::Config() { resetToBuiltIns(); }

void Config::resetToBuiltIns() {
  values_.clear();
  for (const auto& rule : kKeys) values_[rule.name] = rule.builtIn;
}

std::string Config::defaultPath() {
  const std::string tail = "/lexmoor/lexmoor.conf";
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return xdg + tail;
  if (const char* home = std::getenv("HOME"); home && *home) return home + ("/.config" + tail);
  return "." + tail;
}

void Config::loadFromCommandLine(int argc, const char* const* argv) {
  std::string path;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--config" && i + 1 < argc) {
      path = argv[++i];
    } else if (arg.starts_with("--config=")) {
      path = std::string(arg.substr(9));
    } else if (arg == "--config") {
      trace("settings: --config needs a file name");
    }
  }
  bool explicitFile = !path.empty();
  if (!explicitFile) path = defaultPath();
  if (instance().loadFile(path) == FileState::Missing && explicitFile)
    trace("settings: cannot read ", path, ", using the built-in values");
}

Config::FileState Config::loadFile(const std::string& path) {
  resetToBuiltIns();
  // Without O_NONBLOCK a FIFO would hold the start until something writes to it.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return FileState::Missing;
    trace("settings: cannot open ", path, ": ", std::strerror(errno), "; using the built-in values");
    return FileState::Refused;
  }
  auto refuse = [&](const char* why) {
    trace("settings: ", path, " ", why, "; using the built-in values");
    ::close(fd);
    return FileState::Refused;
  };
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return refuse("is not a regular file");
  if (st.st_size > static_cast<off_t>(kMaxFileBytes)) return refuse("is too large for a settings file");
  std::string text(kMaxFileBytes + 1, '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return refuse("cannot be read");
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > kMaxFileBytes) return refuse("is too large for a settings file");  // it grew while read
  ::close(fd);
  text.resize(got);
  loadText(text, path);
  return FileState::Read;
}

void Config::loadText(std::string_view text, std::string_view origin) {
  int lineNo = 0;
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNo;
    if (line.size() > kMaxLineBytes) {
      trace("settings: ", origin, ":", lineNo, ": line too long, ignored");
      continue;
    }
    line = trim(line);
    if (line.empty() || line.front() == '#') continue;
    auto eq = line.find('=');
    if (eq == std::string_view::npos) {
      trace("settings: ", origin, ":", lineNo, ": not a key = value line");
      continue;
    }
    auto key = trim(line.substr(0, eq));
    auto value = trim(line.substr(eq + 1));
    if (!ruleOf(key)) {
      trace("settings: ", origin, ":", lineNo, ": unknown key ", key, " ignored");
      continue;
    }
    set(key, value);
  }
}

bool Config::set(std::string_view key, std::string_view value) {
  const KeyRule* rule = ruleOf(key);
  if (!rule) {
    trace("settings: unknown key ", key, " ignored");
    return false;
  }
  if (!rule->form(value)) {
    // The value itself may be a key or a password: name the key only.
    trace("settings: the value of ", key, " does not have the expected form; the built-in value stays");
    return false;
  }
  values_[rule->name] = std::string(value);
  return true;
}

const std::string& Config::get(std::string_view key) const {
  static const std::string empty;
  auto it = values_.find(key);
  if (it == values_.end()) {
    trace("settings: no such key ", key);
    return empty;
  }
  return it->second;
}

int Config::getInt(std::string_view key) const {
  const std::string& text = get(key);
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

bool Config::isSecret(std::string_view key) const {
  const KeyRule* rule = ruleOf(key);
  return rule && rule->secret;
}

std::vector<std::string> Config::keys() const {
  std::vector<std::string> out;
  for (const auto& rule : kKeys) out.push_back(rule.name);
  return out;
}

}  // namespace rt
