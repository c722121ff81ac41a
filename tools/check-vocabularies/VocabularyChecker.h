#pragma once
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace lexmoor::tools {

// Checks one word-list file against the format, its code's plan, the script alphabet and the
// minimum sizes; collects problems and the per-category length table.
class VocabularyChecker {
 public:
  struct CategoryRow {
    int position;
    std::string name;
    std::size_t entries;
    std::size_t placeable;                  // distinct placeable words
    std::array<std::size_t, 11> byLength;   // distinct placeable words by grid cells, 0..10
  };

  VocabularyChecker(std::string fileName, std::string_view text);

  const std::vector<std::string>& errors() const { return errors_; }
  const std::vector<std::string>& warnings() const { return warnings_; }
  const std::vector<CategoryRow>& rows() const { return rows_; }
  void printTable(std::ostream& out) const;

 private:
  void error(const std::string& where, const std::string& what);
  void warn(const std::string& where, const std::string& what);

  std::string file_;
  std::string code_;
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
  std::vector<CategoryRow> rows_;
};

}  // namespace lexmoor::tools
