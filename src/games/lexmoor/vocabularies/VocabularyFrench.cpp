/*
 * Constructing a VocabularyFrench loads the list of code "fr".
 */
#include "games/lexmoor/vocabularies/VocabularyFrench.h"

namespace lexmoor {

VocabularyFrench::VocabularyFrench() { loadList("fr"); }

}  // namespace lexmoor
