/*
 * Loads the "es" list as soon as the vocabulary is constructed.
 */
#include "games/lexmoor/vocabularies/VocabularySpanish.h"

namespace lexmoor {

VocabularySpanish::VocabularySpanish() { loadList("es"); }

}  // namespace lexmoor
