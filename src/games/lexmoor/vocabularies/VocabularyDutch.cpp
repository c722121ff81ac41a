/*
 * Constructing a VocabularyDutch loads the list of code "nl".
 */
#include "games/lexmoor/vocabularies/VocabularyDutch.h"

namespace lexmoor {

VocabularyDutch::VocabularyDutch() { loadList("nl"); }

}  // namespace lexmoor
