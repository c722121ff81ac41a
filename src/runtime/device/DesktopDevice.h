#pragma once
#include <string>

#include "runtime/device/DeviceLocale.h"
#include "runtime/device/ExtensionContext.h"

namespace rt {

// The device extension of a desktop: it answers what a desktop knows of itself, in the form a
// phone's device extension gives it. The language ("de", "zh-hans", "zh-hant") and the country
// ("DE") come from the user's locale, the device identifier from the machine's identifier,
// hashed for this program alone. What a desktop lacks (a web user agent of its own, the one IP
// address that a phone has) answers null, and so does a country the locale does not name.
class DesktopDevice : public ExtensionContext {
 public:
  DesktopDevice(DeviceLocale locale, std::string machineId);
  nlohmann::json call(const std::string& function, const nlohmann::json& args = nlohmann::json::array()) override;

  // From now on, opening extensionId gives a desktop device with this locale and the machine's
  // identifier (/etc/machine-id); every other extension stays absent.
  static void install(const std::string& extensionId, DeviceLocale locale);

 private:
  DeviceLocale locale_;
  std::string machineId_;
};

}  // namespace rt
