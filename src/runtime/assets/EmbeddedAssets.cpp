/*
 * Finds an embedded file by its exact path, searching in order; an unknown path gives nullopt.
 */
#include "runtime/assets/EmbeddedAssets.h"

#include <algorithm>

namespace rt {

std::optional<std::string_view> findAsset(std::string_view path) {
  auto all = embeddedAssets();
  auto it = std::find_if(all.begin(), all.end(), [&](const EmbeddedAsset& a) { return a.path == path; });
  if (it == all.end()) return std::nullopt;
  return it->content;
}

}  // namespace rt
