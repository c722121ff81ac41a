/*
 * Keeps one provider for the whole process and passes requests for extensions to it; with none
 * set, the answer is null.
 */
#include "runtime/device/ExtensionContext.h"

namespace rt {
namespace {
ExtensionContext::Provider& provider() {
  // Built on first use, whatever the order of other statics.
  static ExtensionContext::Provider p;
  return p;
}
}  // namespace

std::shared_ptr<ExtensionContext> ExtensionContext::createExtensionContext(const std::string& extensionId,
                                                                          const std::string& contextType) {
  return provider() ? provider()(extensionId, contextType) : nullptr;
}

void ExtensionContext::setProvider(Provider p) { provider() = std::move(p); }

}  // namespace rt
