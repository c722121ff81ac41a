/*
 * Loads the "pt" list as soon as the vocabulary is constructed.
 */
#include "games/lexmoor/vocabularies/VocabularyPortuguese.h"

namespace lexmoor {

VocabularyPortuguese::VocabularyPortuguese() { loadList("pt"); }

}  // namespace lexmoor
