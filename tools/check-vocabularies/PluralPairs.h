#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lexmoor::tools {

// Finds a word and the same word with one of its language's plural endings in one category:
// a category should hold one of them. The endings are kept to those that rarely make another
// word; `certain` pairs are faults, the others need a reader.
class PluralPairs {
 public:
  struct Pair {
    std::string singular;
    std::string plural;
    bool certain;
  };

  // The pairs among `words` (as written, in capitals or lower case) for a list code.
  static std::vector<Pair> find(std::string_view code, const std::vector<std::string>& words);
};

}  // namespace lexmoor::tools
