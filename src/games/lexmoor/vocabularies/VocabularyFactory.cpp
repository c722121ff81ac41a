/*
 * Maps a word-list code to the class that loads it. One constant table serves listing, lookup and
 * building: entries exposes it, find searches it, and create calls the builder of the entry found.
 * A new language needs its header included above and a row in the table.
 */
#include "games/lexmoor/vocabularies/VocabularyFactory.h"

#include <algorithm>

#include "games/lexmoor/vocabularies/VocabularyCatalan.h"
#include "games/lexmoor/vocabularies/VocabularyCzech.h"
#include "games/lexmoor/vocabularies/VocabularyDutch.h"
#include "games/lexmoor/vocabularies/VocabularyEnglish.h"
#include "games/lexmoor/vocabularies/VocabularyFinnish.h"
#include "games/lexmoor/vocabularies/VocabularyFrench.h"
#include "games/lexmoor/vocabularies/VocabularyGerman.h"
#include "games/lexmoor/vocabularies/VocabularyGreek.h"
#include "games/lexmoor/vocabularies/VocabularyHebrew.h"
#include "games/lexmoor/vocabularies/VocabularyItalian.h"
#include "games/lexmoor/vocabularies/VocabularyLatin.h"
#include "games/lexmoor/vocabularies/VocabularyPolish.h"
#include "games/lexmoor/vocabularies/VocabularyPortuguese.h"
#include "games/lexmoor/vocabularies/VocabularyRussian.h"
#include "games/lexmoor/vocabularies/VocabularySpanish.h"
#include "games/lexmoor/vocabularies/VocabularyTurkish.h"
#include "games/lexmoor/vocabularies/VocabularyWelsh.h"

namespace lexmoor {
namespace {

// Returns the base pointer type on purpose: a function returning std::unique_ptr<List> would not
// convert to the pointer type of Entry::create.
template <class List>
std::unique_ptr<Vocabulary> make() {
  return std::make_unique<List>();
}

// The row order is what callers of entries see. Codes must be unique, as a second row with the
// same code would not be reached by find.
const VocabularyFactory::Entry kEntries[] = {
    {"de", "VocabularyGerman", make<VocabularyGerman>},
    {"en", "VocabularyEnglish", make<VocabularyEnglish>},
    {"es", "VocabularySpanish", make<VocabularySpanish>},
    {"it", "VocabularyItalian", make<VocabularyItalian>},
    {"fr", "VocabularyFrench", make<VocabularyFrench>},
    {"pt", "VocabularyPortuguese", make<VocabularyPortuguese>},
    {"ru", "VocabularyRussian", make<VocabularyRussian>},
    {"el", "VocabularyGreek", make<VocabularyGreek>},
    {"la", "VocabularyLatin", make<VocabularyLatin>},
    {"he", "VocabularyHebrew", make<VocabularyHebrew>},
    {"tr", "VocabularyTurkish", make<VocabularyTurkish>},
    {"ca", "VocabularyCatalan", make<VocabularyCatalan>},
    {"cs", "VocabularyCzech", make<VocabularyCzech>},
    {"fi", "VocabularyFinnish", make<VocabularyFinnish>},
    {"nl", "VocabularyDutch", make<VocabularyDutch>},
    {"pl", "VocabularyPolish", make<VocabularyPolish>},
    {"cy", "VocabularyWelsh", make<VocabularyWelsh>},
};

}  // namespace

std::span<const VocabularyFactory::Entry> VocabularyFactory::entries() { return kEntries; }

// Compares exactly, so "EN" finds nothing. The pointer leads into the static table: it stays valid
// and must not be deleted.
const VocabularyFactory::Entry* VocabularyFactory::find(std::string_view code) {
  auto it = std::find_if(std::begin(kEntries), std::end(kEntries), [&](const Entry& e) { return e.code == code; });
  return it == std::end(kEntries) ? nullptr : &*it;
}

// Each call builds a new object, whose constructor loads its list again; the caller owns it.
std::unique_ptr<Vocabulary> VocabularyFactory::create(std::string_view code) {
  const Entry* e = find(code);
  return e ? e->create() : nullptr;
}

}  // namespace lexmoor
