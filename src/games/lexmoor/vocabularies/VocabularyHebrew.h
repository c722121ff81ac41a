/*
 * A Vocabulary for Hebrew that adds only its default constructor.
 */
#pragma once
#include "games/lexmoor/Vocabulary.h"

namespace lexmoor {

class VocabularyHebrew : public Vocabulary {
 public:
  VocabularyHebrew();
};

}  // namespace lexmoor
