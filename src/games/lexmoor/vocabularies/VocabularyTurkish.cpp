/*
 * Loads the "tr" list as soon as the vocabulary is constructed.
 */
#include "games/lexmoor/vocabularies/VocabularyTurkish.h"

namespace lexmoor {

VocabularyTurkish::VocabularyTurkish() { loadList("tr"); }

}  // namespace lexmoor
