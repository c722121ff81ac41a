#pragma once
#include <string>
#include <string_view>

namespace rt {

// The device's language and country, from the POSIX locale (LC_ALL, LC_MESSAGES, LANG).
struct DeviceLocale {
  std::string language;  // lower case, "en" when the locale names none
  std::string country;   // upper case as the locale has it, empty when it names none

  static DeviceLocale current();
  // "de_AT.UTF-8@euro" -> {"de", "AT"}; "C", "POSIX" and "" -> {"en", ""}.
  static DeviceLocale parse(std::string_view locale);
};

}  // namespace rt
