/*
 * A Vocabulary for Finnish that adds only its default constructor.
 */
#pragma once
#include "games/lexmoor/Vocabulary.h"

namespace lexmoor {

class VocabularyFinnish : public Vocabulary {
 public:
  VocabularyFinnish();
};

}  // namespace lexmoor
