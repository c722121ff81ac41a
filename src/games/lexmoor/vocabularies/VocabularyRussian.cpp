/*
 * Loads the "ru" list as soon as the vocabulary is constructed.
 */
#include "games/lexmoor/vocabularies/VocabularyRussian.h"

namespace lexmoor {

VocabularyRussian::VocabularyRussian() { loadList("ru"); }

}  // namespace lexmoor
