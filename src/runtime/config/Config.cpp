#include "runtime/config/Config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "runtime/trace/Trace.h"

namespace rt {
namespace {

struct KeyRule {
  const char* name;
  const char* builtIn;
  const char* form;  // a regular expression the whole value must match
  bool secret;
};

constexpr const char* kAddress = "https?://[^\\s]+";
constexpr const char* kDigits = "[0-9]+";

// The score server and the other outside services are not ours: the built-in addresses use the
// reserved .invalid domain so that a game without a settings file fails fast and offline.
const KeyRule kKeys[] = {
    {"phpPath", "https://scores.invalid/", "https?://[^\\s]+/", false},
    {"key_check", "Lx7mQ2rA", "[A-Za-z0-9]{8}", true},
    {"key_getScores", "Gs4kP9vE", "[A-Za-z0-9]{8}", true},
    {"key_write", "Wr3nT8bZ", "[A-Za-z0-9]{8}", true},
    {"requestPassword", "Vq5d", "[A-Za-z0-9]{4}", true},
    {"handshakeWord", "moor", "[a-z]{4}", true},
    {"proofMarker", "LX", "[A-Z]{2}", true},
    {"facebookAppId", "123456789012345", "[0-9]{15}", false},
    {"facebookPageId", "543210987654321", "[0-9]{15}", false},
    {"adServiceAddress", "https://ads.invalid", kAddress, false},
    {"adPublisherId", "923000001", kDigits, false},
    {"adSpaceId", "65000001", kDigits, false},
    {"ipLookup1", "http://iplookup1.invalid", kAddress, false},
    {"ipLookup2", "http://iplookup2.invalid", kAddress, false},
    {"ratingPage", "https://store.invalid/lexmoor/rate", kAddress, false},
    {"makerProfilePage", "https://social.invalid/lexmoor", kAddress, false},
    {"crossPromotionLink", "https://store.invalid/lexmoor/other", kAddress, false},
    {"supportAddress", "support@lexmoor.invalid", "[^\\s@]+@[^\\s@]+", false},
    {"httpTimeoutMs", "20000", "[1-9][0-9]{2,6}", false},
    // Read by the score server only: the charity figures it answers, the amount donated in
    // hundredths of the unit in which the target counts.
    {"donationHundredths", "0", "[0-9]{1,12}", false},
    {"donationTarget", "100", "[1-9][0-9]{0,9}", false},
};

const KeyRule* ruleOf(std::string_view key) {
  for (const auto& rule : kKeys)
    if (key == rule.name) return &rule;
  return nullptr;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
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
  std::string base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::string(home) + "/.config";
  } else {
    base = ".";
  }
  return base + "/lexmoor/lexmoor.conf";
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
  std::ifstream probe(path);
  if (!probe && explicitFile) trace("settings: cannot read ", path, ", using the built-in values");
  instance().loadFile(path);
}

void Config::loadFile(const std::string& path) {
  resetToBuiltIns();
  std::ifstream file(path);
  if (!file) return;
  std::stringstream text;
  text << file.rdbuf();
  loadText(text.str(), path);
}

void Config::loadText(std::string_view text, std::string_view origin) {
  int lineNo = 0;
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNo;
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
  if (!std::regex_match(value.begin(), value.end(), std::regex(rule->form))) {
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
