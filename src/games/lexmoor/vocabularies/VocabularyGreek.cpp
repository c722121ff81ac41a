/*
 * Constructing a VocabularyGreek loads the list of code "el".
 */
#include "games/lexmoor/vocabularies/VocabularyGreek.h"

namespace lexmoor {

VocabularyGreek::VocabularyGreek() { loadList("el"); }

}  // namespace lexmoor
