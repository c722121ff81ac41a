/*
 * Answers a few named device queries from a locale and a machine identifier held since
 * construction. install reads the identifier once, builds one shared device and registers a
 * provider that returns it for a single extension id. call answers null for an unknown function or
 * a missing value.
 */
#include "runtime/device/DesktopDevice.h"

#include <cctype>
#include <fstream>
#include <memory>

#include "runtime/crypto/Md5.h"

namespace rt {
namespace {
std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string readMachineId() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(path);
    std::string id;
    // A first word of any length but 32 is passed over, and the next path is tried.
    if (in >> id && id.size() == 32) return id;
  }
  return {};
}

// The identifier is never handed out as it is: a hash with this program's name stands for it.
std::string deviceIdentifier(const std::string& machineId) {
  // Without this, all machines lacking an identifier would share one hash; call turns the empty
  // text into null.
  if (machineId.empty()) return {};
  const std::string h = Md5::hex(machineId + ":lexmoor");
  return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) + "-" + h.substr(20);
}
}  // namespace

DesktopDevice::DesktopDevice(DeviceLocale locale, std::string machineId)
    : locale_(std::move(locale)), machineId_(std::move(machineId)) {}

nlohmann::json DesktopDevice::call(const std::string& function, const nlohmann::json& /*args*/) {
  if (function == "getLanguageCode") {
    if (locale_.language != "zh") return locale_.language;
    const std::string country = upper(locale_.country);
    // "zh_HK" gives "zh-hant"; "zh_CN", or "zh" without a country, gives "zh-hans".
    return country == "TW" || country == "HK" || country == "MO" ? "zh-hant" : "zh-hans";
  }
  if (function == "getCountryCode") return locale_.country.empty() ? nlohmann::json() : nlohmann::json(upper(locale_.country));
  if (function == "getUUID") {
    std::string id = deviceIdentifier(machineId_);
    return id.empty() ? nlohmann::json() : nlohmann::json(id);
  }
  return nullptr;
}

void DesktopDevice::install(const std::string& extensionId, DeviceLocale locale) {
  auto device = std::make_shared<DesktopDevice>(std::move(locale), readMachineId());
  // The captured pointer keeps the device alive as long as the provider.
  setProvider([device, extensionId](const std::string& id, const std::string& /*type*/) -> std::shared_ptr<ExtensionContext> {
    return id == extensionId ? device : nullptr;
  });
}

}  // namespace rt
