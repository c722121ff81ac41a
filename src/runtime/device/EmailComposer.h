#pragma once
#include <string>

namespace rt {

// The desktop's e-mail composer: a mailto: link handed to the system's opener.
struct EmailComposer {
  static std::string mailtoLink(const std::string& recipient, const std::string& subject, const std::string& body);
  static bool compose(const std::string& recipient, const std::string& subject, const std::string& body);
};

}  // namespace rt
