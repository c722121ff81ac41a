/*
 * A Vocabulary for Czech that adds only its default constructor.
 */
#pragma once
#include "games/lexmoor/Vocabulary.h"

namespace lexmoor {

class VocabularyCzech : public Vocabulary {
 public:
  VocabularyCzech();
};

}  // namespace lexmoor
