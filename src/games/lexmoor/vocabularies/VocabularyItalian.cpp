/*
 * Constructing a VocabularyItalian loads the list of code "it".
 */
#include "games/lexmoor/vocabularies/VocabularyItalian.h"

namespace lexmoor {

VocabularyItalian::VocabularyItalian() { loadList("it"); }

}  // namespace lexmoor
