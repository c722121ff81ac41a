#pragma once
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace rt {

// A native extension of the phone runtime. A desktop has none, so createExtensionContext
// answers null unless a test has installed a provider of stand-ins.
class ExtensionContext {
 public:
  virtual ~ExtensionContext() = default;
  // The function's answer: text, a number, null ...; whatever the extension gives.
  virtual nlohmann::json call(const std::string& function, const nlohmann::json& args = nlohmann::json::array()) = 0;

  using Provider = std::function<std::shared_ptr<ExtensionContext>(const std::string& id, const std::string& type)>;

  static std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& extensionId,
                                                                  const std::string& contextType);
  // An empty provider brings back the desktop: no extensions.
  static void setProvider(Provider provider);
};

}  // namespace rt
