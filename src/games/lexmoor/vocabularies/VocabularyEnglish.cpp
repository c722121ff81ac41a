/*
 * Constructing a VocabularyEnglish loads the list of code "en".
 */
#include "games/lexmoor/vocabularies/VocabularyEnglish.h"

namespace lexmoor {

VocabularyEnglish::VocabularyEnglish() { loadList("en"); }

}  // namespace lexmoor
