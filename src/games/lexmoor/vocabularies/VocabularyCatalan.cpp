/*
 * Constructing a VocabularyCatalan loads the list of code "ca".
 */
#include "games/lexmoor/vocabularies/VocabularyCatalan.h"

namespace lexmoor {

VocabularyCatalan::VocabularyCatalan() { loadList("ca"); }

}  // namespace lexmoor
