/*
 * A Vocabulary for Dutch that adds only its default constructor.
 */
#pragma once
#include "games/lexmoor/Vocabulary.h"

namespace lexmoor {

class VocabularyDutch : public Vocabulary {
 public:
  VocabularyDutch();
};

}  // namespace lexmoor
