/*
 * A Vocabulary for English that adds only its default constructor.
 */
#pragma once
#include "games/lexmoor/Vocabulary.h"

namespace lexmoor {

class VocabularyEnglish : public Vocabulary {
 public:
  VocabularyEnglish();
};

}  // namespace lexmoor
