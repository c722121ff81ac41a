/*
 * A Vocabulary for Catalan that adds only its default constructor.
 */
#pragma once
#include "games/lexmoor/Vocabulary.h"

namespace lexmoor {

class VocabularyCatalan : public Vocabulary {
 public:
  VocabularyCatalan();
};

}  // namespace lexmoor
