#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "games/lexmoor/Vocabulary.h"

namespace lexmoor {

// Reads the word-list text format of assets/vocabularies/ (see the README there): a header of
// `key = value` lines, then `== top category`, `-- subcategory` and one word per line.
class VocabularyParser {
 public:
  struct Error {
    int line;
    std::string message;
  };
  struct Result {
    std::string code;
    std::string className;
    int aggregate = 3;            // position of the aggregate's subcategory list
    std::vector<int> aggregated;  // positions of the top-category names it copies
    Vocabulary::Categorized categorized;
    std::vector<int> topCategoryLines;  // line of each "==", for messages
    std::vector<Error> errors;
  };

  static Result parse(std::string_view text);
};

}  // namespace lexmoor
