/*
 * A Vocabulary for Greek that adds only its default constructor.
 */
#pragma once
#include "games/lexmoor/Vocabulary.h"

namespace lexmoor {

class VocabularyGreek : public Vocabulary {
 public:
  VocabularyGreek();
};

}  // namespace lexmoor
