/*
 * A Vocabulary for Italian that adds only its default constructor.
 */
#pragma once
#include "games/lexmoor/Vocabulary.h"

namespace lexmoor {

class VocabularyItalian : public Vocabulary {
 public:
  VocabularyItalian();
};

}  // namespace lexmoor
