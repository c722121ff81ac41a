#pragma once
#include <string>

namespace lexmoor {

// A table's entry for a language code, or its English entry where the table has none; for maps
// and JSON objects keyed by language code alike.
template <typename Table>
const auto& inLanguage(const Table& table, const std::string& language) {
  return table.contains(language) ? table.at(language) : table.at("en");
}

}  // namespace lexmoor
