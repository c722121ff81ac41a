/*
 * Routes each getter through ask, which calls the extension by function name over one static
 * context shared by all instances. In this class only the constructor opens that context, so
 * construct a MyAD before using the static getters.
 */
#include "nativeExtensions/myAD/MyAD.h"

namespace lexmoor {

std::shared_ptr<rt::ExtensionContext> MyAD::extContext;

MyAD::MyAD(std::optional<std::string> /*unused*/) {
  // As long as the pointer is null, the next construction tries again.
  if (!extContext) extContext = rt::ExtensionContext::createExtensionContext(kExtensionId, "main");
}

std::optional<std::string> MyAD::ask(const char* function) {
  if (!extContext) return "none";
  nlohmann::json answer = extContext->call(function);
  if (!answer.is_string()) return std::nullopt;
  return answer.get<std::string>();
}

std::optional<std::string> MyAD::userAgent() { return ask("getUserAgent"); }
std::optional<std::string> MyAD::ip() { return ask("getIP"); }
std::optional<std::string> MyAD::uuid() { return ask("getUUID"); }
std::optional<std::string> MyAD::countryCode() { return ask("getCountryCode"); }
std::optional<std::string> MyAD::languageCode() { return ask("getLanguageCode"); }

}  // namespace lexmoor
