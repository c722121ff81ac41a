/*
 * A Vocabulary that adds only a constructor, which loads its list.
 */
#pragma once
#include "games/lexmoor/Vocabulary.h"

namespace lexmoor {

class VocabularySpanish : public Vocabulary {
 public:
  VocabularySpanish();
};

}  // namespace lexmoor
