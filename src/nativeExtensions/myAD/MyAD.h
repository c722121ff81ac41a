#pragma once
#include <memory>
#include <optional>
#include <string>

#include "runtime/device/ExtensionContext.h"
#include "runtime/events/EventDispatcher.h"

namespace lexmoor {

// The door to the device extension "com.zomaro.MyAD". Each value is "none" while no context
// is open, the extension's text answer otherwise, and absent when the answer is not text.
// Nothing is cached: every read asks the extension again.
class MyAD : public rt::EventDispatcher {
 public:
  static constexpr const char* kExtensionId = "com.zomaro.MyAD";

  // The argument is not used. Opens the extension once; later constructions do nothing.
  explicit MyAD(std::optional<std::string> unused = std::nullopt);

  // Set by the first construction when the extension exists: the sign of native features.
  static std::shared_ptr<rt::ExtensionContext> extContext;

  static std::optional<std::string> userAgent();
  static std::optional<std::string> ip();
  static std::optional<std::string> uuid();
  static std::optional<std::string> countryCode();
  static std::optional<std::string> languageCode();

 private:
  static std::optional<std::string> ask(const char* function);
};

}  // namespace lexmoor
