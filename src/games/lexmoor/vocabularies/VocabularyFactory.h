#pragma once
#include <memory>
#include <span>
#include <string_view>

#include "games/lexmoor/Vocabulary.h"

namespace lexmoor {

// The word-list classes by word-list code, for the preference store's cache.
class VocabularyFactory {
 public:
  struct Entry {
    std::string_view code;
    std::string_view className;
    std::unique_ptr<Vocabulary> (*create)();
  };

  // All seventeen, in the order of the list table.
  static std::span<const Entry> entries();
  static const Entry* find(std::string_view code);
  // Builds the list of `code`; null for a code that has no list.
  static std::unique_ptr<Vocabulary> create(std::string_view code);
};

}  // namespace lexmoor
