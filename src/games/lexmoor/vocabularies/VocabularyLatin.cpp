/*
 * Constructing a VocabularyLatin loads the list of code "la".
 */
#include "games/lexmoor/vocabularies/VocabularyLatin.h"

namespace lexmoor {

VocabularyLatin::VocabularyLatin() { loadList("la"); }

}  // namespace lexmoor
