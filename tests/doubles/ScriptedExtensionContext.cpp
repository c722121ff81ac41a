/*
 * Answers extension calls from a map and plugs the context in as the provider for one extension id
 * until the returned Installation is destroyed.
 */
#include "doubles/ScriptedExtensionContext.h"

namespace lexmoor::test {

nlohmann::json ScriptedExtensionContext::call(const std::string& function, const nlohmann::json&) {
  calls.push_back(function);
  auto it = answers.find(function);
  // A function without a scripted answer yields JSON null; the arguments play no part.
  return it == answers.end() ? nlohmann::json() : it->second;
}

std::map<std::string, nlohmann::json> ScriptedExtensionContext::deviceAnswers() {
  return {{"getUserAgent", "Mozilla/5.0 (Linux; Android 10)"},
          {"getIP", "10.0.0.7"},
          {"getUUID", "c0ffee00-1234-4abc-8def-000000000042"},
          {"getCountryCode", "AT"},
          {"getLanguageCode", "de"}};
}

ScriptedExtensionContext::Installation::~Installation() { rt::ExtensionContext::setProvider({}); }

std::shared_ptr<ScriptedExtensionContext::Installation> ScriptedExtensionContext::install(
    std::shared_ptr<ScriptedExtensionContext> context, const std::string& extensionId) {
  auto installation = std::make_shared<Installation>();
  // The provider holds the guard weakly: a strong reference would keep the guard alive from inside
  // the provider, and the destructor that clears the provider would not run.
  std::weak_ptr<Installation> weak = installation;
  rt::ExtensionContext::setProvider(
      [context, extensionId, weak](const std::string& id, const std::string&) -> std::shared_ptr<rt::ExtensionContext> {
        if (id != extensionId) return nullptr;
        if (auto i = weak.lock()) ++i->opened;
        return context;
      });
  return installation;
}

}  // namespace lexmoor::test
