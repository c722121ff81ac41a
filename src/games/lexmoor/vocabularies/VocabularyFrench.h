/*
 * A Vocabulary for French that adds only its default constructor.
 */
#pragma once
#include "games/lexmoor/Vocabulary.h"

namespace lexmoor {

class VocabularyFrench : public Vocabulary {
 public:
  VocabularyFrench();
};

}  // namespace lexmoor
