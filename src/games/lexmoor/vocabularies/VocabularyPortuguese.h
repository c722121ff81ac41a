/*
 * A Vocabulary that adds only a constructor, which loads its list.
 */
#pragma once
#include "games/lexmoor/Vocabulary.h"

namespace lexmoor {

class VocabularyPortuguese : public Vocabulary {
 public:
  VocabularyPortuguese();
};

}  // namespace lexmoor
