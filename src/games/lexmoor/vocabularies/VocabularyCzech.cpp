/*
 * Constructing a VocabularyCzech loads the list of code "cs".
 */
#include "games/lexmoor/vocabularies/VocabularyCzech.h"

namespace lexmoor {

VocabularyCzech::VocabularyCzech() { loadList("cs"); }

}  // namespace lexmoor
