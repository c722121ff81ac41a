/*
 * Splits POSIX locale text into language and country. current hands parse the first variable that
 * is set and not empty, in the order listed.
 */
#include "runtime/device/DeviceLocale.h"

#include <cctype>
#include <cstdlib>

namespace rt {

DeviceLocale DeviceLocale::parse(std::string_view locale) {
  // Cut before the comparison below, so "C.UTF-8" counts as "C" and gets the English default.
  locale = locale.substr(0, locale.find_first_of(".@"));
  DeviceLocale out{"en", ""};
  if (locale.empty() || locale == "C" || locale == "POSIX") return out;
  auto sep = locale.find_first_of("_-");
  std::string language(locale.substr(0, sep));
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!language.empty()) out.language = language;
  if (sep != std::string_view::npos) out.country = std::string(locale.substr(sep + 1));
  return out;
}

DeviceLocale DeviceLocale::current() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return parse(value);
  }
  return parse("");
}

}  // namespace rt
