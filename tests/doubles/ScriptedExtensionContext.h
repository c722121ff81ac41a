#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/device/ExtensionContext.h"

namespace lexmoor::test {

// A native extension that answers each function from a script and records every call.
// install() makes createExtensionContext hand it out for its id; the destructor of the
// returned guard brings back the desktop.
class ScriptedExtensionContext : public rt::ExtensionContext {
 public:
  explicit ScriptedExtensionContext(std::map<std::string, nlohmann::json> answers = {})
      : answers(std::move(answers)) {}

  nlohmann::json call(const std::string& function, const nlohmann::json& args) override;

  // The MyAD functions with plausible answers.
  static std::map<std::string, nlohmann::json> deviceAnswers();

  struct Installation {
    ~Installation();
    int opened = 0;  // how often createExtensionContext handed the stand-in out
  };
  static std::shared_ptr<Installation> install(std::shared_ptr<ScriptedExtensionContext> context,
                                               const std::string& extensionId);

  std::map<std::string, nlohmann::json> answers;
  std::vector<std::string> calls;
};

}  // namespace lexmoor::test
