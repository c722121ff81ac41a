/*
 * Constructing a VocabularyGerman loads the list of code "de".
 */
#include "games/lexmoor/vocabularies/VocabularyGerman.h"

namespace lexmoor {

VocabularyGerman::VocabularyGerman() { loadList("de"); }

}  // namespace lexmoor
