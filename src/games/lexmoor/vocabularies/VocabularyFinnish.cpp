/*
 * Constructing a VocabularyFinnish loads the list of code "fi".
 */
#include "games/lexmoor/vocabularies/VocabularyFinnish.h"

namespace lexmoor {

VocabularyFinnish::VocabularyFinnish() { loadList("fi"); }

}  // namespace lexmoor
