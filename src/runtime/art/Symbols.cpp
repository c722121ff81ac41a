#include "runtime/art/Symbols.h"

#include <map>

#include "runtime/assets/EmbeddedAssets.h"
#include "runtime/trace/Trace.h"

namespace rt {
namespace {

const std::map<std::string, std::string_view>& sources() {
  static const std::map<std::string, std::string_view> table = [] {
    std::map<std::string, std::string_view> out;
    for (const EmbeddedAsset& a : embeddedAssets()) {
      if (!a.path.starts_with("art/") || !a.path.ends_with(".svg")) continue;
      std::string_view file = a.path.substr(a.path.rfind('/') + 1);
      std::string name(file.substr(0, file.size() - 4));
      if (!out.emplace(name, a.content).second) trace("art: symbol ", name, " exists twice, keeping the first");
    }
    return out;
  }();
  return table;
}

}  // namespace

std::vector<std::string> Symbols::names() {
  std::vector<std::string> out;
  for (const auto& [name, svg] : sources()) out.push_back(name);
  return out;
}

bool Symbols::exists(const std::string& name) { return sources().count(name) > 0; }

std::shared_ptr<const SymbolDocument> Symbols::document(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const SymbolDocument>> parsed;
  if (auto it = parsed.find(name); it != parsed.end()) return it->second;
  auto source = sources().find(name);
  if (source == sources().end()) throw SymbolError("unknown symbol '" + name + "'");
  auto doc = SymbolDocument::parse(name, source->second);
  parsed.emplace(name, doc);
  return doc;
}

}  // namespace rt
