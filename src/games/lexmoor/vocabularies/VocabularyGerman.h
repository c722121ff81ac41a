/*
 * A Vocabulary for German that adds only its default constructor.
 */
#pragma once
#include "games/lexmoor/Vocabulary.h"

namespace lexmoor {

class VocabularyGerman : public Vocabulary {
 public:
  VocabularyGerman();
};

}  // namespace lexmoor
