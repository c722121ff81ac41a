/*
 * Loads the "cy" list as soon as the vocabulary is constructed.
 */
#include "games/lexmoor/vocabularies/VocabularyWelsh.h"

namespace lexmoor {

VocabularyWelsh::VocabularyWelsh() { loadList("cy"); }

}  // namespace lexmoor
