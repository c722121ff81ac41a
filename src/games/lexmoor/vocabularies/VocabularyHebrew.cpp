/*
 * Constructing a VocabularyHebrew loads the list of code "he".
 */
#include "games/lexmoor/vocabularies/VocabularyHebrew.h"

namespace lexmoor {

VocabularyHebrew::VocabularyHebrew() { loadList("he"); }

}  // namespace lexmoor
