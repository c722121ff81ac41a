/*
 * A Vocabulary for Latin that adds only its default constructor.
 */
#pragma once
#include "games/lexmoor/Vocabulary.h"

namespace lexmoor {

class VocabularyLatin : public Vocabulary {
 public:
  VocabularyLatin();
};

}  // namespace lexmoor
