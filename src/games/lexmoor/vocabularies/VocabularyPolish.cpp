/*
 * Loads the "pl" list as soon as the vocabulary is constructed.
 */
#include "games/lexmoor/vocabularies/VocabularyPolish.h"

namespace lexmoor {

VocabularyPolish::VocabularyPolish() { loadList("pl"); }

}  // namespace lexmoor
