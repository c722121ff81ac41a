#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/lexmoor/ScriptAlphabet.h"

namespace lexmoor::tools {

// What a word list of one code must look like beyond the file format.
struct ListPlan {
  enum class OwnWords { Allowed, None, Required };

  std::string_view code;
  bool interfaceList;  // basic words first, the aggregate second, 15 top categories
  std::string_view aggregateName;
  Script script;
  std::size_t minTopicWords;  // distinct placeable words per aggregated topic
  std::size_t minNames;       // distinct placeable names per name list
  OwnWords ownWords;
  bool lowerCaseOwnWords;                // the aggregate's own words are written in lower case
  std::vector<std::string_view> names;   // every top-category name, when fixed

  std::size_t topCategoryCount() const { return interfaceList ? 15 : 14; }
  int aggregatePosition() const { return interfaceList ? 3 : 1; }
  std::vector<int> aggregatedPositions() const;
  bool isTopic(std::size_t index) const;      // one of the eleven aggregated topics
  bool isNameList(std::size_t index) const;   // the last two top categories

  static const ListPlan* find(std::string_view code);
  static const std::vector<ListPlan>& all();
};

}  // namespace lexmoor::tools
