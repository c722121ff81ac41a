#include "PluralPairs.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "runtime/text/CaseMapping.h"
#include "runtime/text/Utf8.h"

namespace lexmoor::tools {
namespace {

// How a plural is made from the singular's end: `singular` is cut off and `plural` appended.
// An umlaut ending also turns the stem's last A, O, U or AU into Ä, Ö, Ü or ÄU (German).
struct Ending {
  std::u32string_view singular;
  std::u32string_view plural;
  bool certain;
  bool umlaut = false;
};

struct Language {
  std::string_view code;
  std::vector<Ending> endings;
  // Distinct words that happen to look like a singular and its plural.
  std::vector<std::pair<std::u32string_view, std::u32string_view>> distinct;
};

const std::vector<Language>& languages() {
  static const std::vector<Language> table = {
      // SHOOT and SHEET are two words.
      {"en",
       {{U"", U"S", true},
        {U"", U"ES", true},
        {U"Y", U"IES", true},
        {U"F", U"VES", true},
        {U"FE", U"VES", true},
        {U"OOTH", U"EETH", true},
        {U"OUSE", U"ICE", true},
        {U"MAN", U"MEN", true},
        {U"CHILD", U"CHILDREN", true},
        {U"PERSON", U"PEOPLE", true},
        {U"OOT", U"EET", false}},
       {}},
      // +E and +ER also make feminine and agent nouns (COUSINE, SPIELER).
      {"de",
       {{U"", U"EN", true},
        {U"", U"N", true},
        {U"", U"NEN", true},
        {U"", U"S", true},
        {U"", U"", true, true},
        {U"", U"E", true, true},
        {U"", U"E", false},
        {U"", U"ER", false},
        {U"", U"ER", false, true}},
       {{U"SPIEL", U"SPIELER"},
        {U"TANZ", U"TÄNZER"},
        {U"COUSIN", U"COUSINE"},
        {U"POLITIK", U"POLITIKER"},
        {U"WAHL", U"WÄHLER"},
        {U"BURG", U"BÜRGER"}}},
      // A stressed last syllable loses its accent in the plural.
      {"es",
       {{U"", U"S", true},
        {U"", U"ES", true},
        {U"Z", U"CES", true},
        {U"ÓN", U"ONES", true},
        {U"ÁN", U"ANES", true},
        {U"ÉN", U"ENES", true},
        {U"ÍN", U"INES", true},
        {U"ÉS", U"ESES", true}},
       {}},
      {"pt",
       {{U"", U"S", true},
        {U"", U"ES", true},
        {U"ÃO", U"ÕES", true},
        {U"ÃO", U"ÃES", true},
        {U"AL", U"AIS", true},
        {U"M", U"NS", true}},
       {}},
      {"ca",
       {{U"", U"S", true},
        {U"", U"ES", true},
        {U"", U"OS", true},
        {U"A", U"ES", true},
        {U"Ó", U"ONS", true},
        {U"Í", U"INS", true},
        {U"À", U"ANS", true},
        {U"È", U"ENS", true}},
       {}},
      {"fr", {{U"", U"S", true}, {U"", U"X", true}, {U"AL", U"AUX", true}}, {{U"COUR", U"COURS"}}},
      {"it",
       {{U"O", U"I", false}, {U"A", U"E", false}, {U"E", U"I", false}},
       {{U"PESCA", U"PESCE"}, {U"SIGNORA", U"SIGNORE"}, {U"INFERMIERA", U"INFERMIERE"}}},
      // +EN is also the infinitive (FIETS, FIETSEN).
      {"nl", {{U"", U"S", true}, {U"", U"EN", false}}, {}},
      {"tr", {{U"", U"LER", true}, {U"", U"LAR", true}}, {}},
      {"fi", {{U"", U"T", true}}, {}},
      // -А is also the feminine (ОН, ОНА).
      {"ru",
       {{U"", U"Ы", false},
        {U"", U"И", false},
        {U"А", U"Ы", false},
        {U"А", U"И", false},
        {U"Я", U"И", false},
        {U"Ь", U"И", false},
        {U"О", U"А", false},
        {U"Е", U"Я", false},
        {U"Й", U"И", false}},
       {}},
      {"el",
       {{U"Ο", U"Α", false},
        {U"ΟΣ", U"ΟΙ", false},
        {U"ΌΣ", U"ΟΊ", false},
        {U"Ι", U"ΙΑ", false},
        {U"Ί", U"ΙΆ", false},
        {U"ΑΣ", U"ΕΣ", false},
        {U"Α", U"ΕΣ", false},
        {U"Η", U"ΕΣ", false},
        {U"ΗΣ", U"ΕΣ", false},
        {U"ΜΑ", U"ΜΑΤΑ", false}},
       {}},
      // +ות also makes abstract nouns (ספר, ספרות).
      {"he",
       {{U"", U"ים", false}, {U"", U"יים", false}, {U"ה", U"ות", false}},
       {{U"משפט", U"משפטים"}, {U"ספרה", U"ספרות"}, {U"ידידה", U"ידידות"}, {U"ילדה", U"ילדות"}}},
      // -A/-Y is also the feminine and masculine (KREWNA, KREWNY).
      {"pl",
       {{U"", U"Y", false}, {U"", U"I", false}, {U"A", U"Y", false}, {U"A", U"I", false}, {U"O", U"A", false}},
       {{U"PAN", U"PANI"}, {U"KREWNA", U"KREWNY"}, {U"NARZECZONA", U"NARZECZONY"}, {U"DŻINS", U"DŻINSY"}}},
      {"cs", {{U"", U"Y", false}, {U"A", U"Y", false}, {U"O", U"A", false}, {U"", U"E", false}}, {}},
      {"la", {{U"A", U"AE", false}, {U"US", U"I", false}, {U"UM", U"A", false}}, {}},
      {"cy", {{U"", U"AU", false}, {U"", U"IAU", false}, {U"", U"ION", false}}, {}},
  };
  return table;
}

// Final letter forms (Greek sigma, Hebrew kaf, mem, nun, pe, tsadi) as their plain forms, so
// that an ending added after them matches: מגף and מגפיים.
std::u32string plainFinals(std::u32string k) {
  for (auto& c : k) {
    switch (c) {
      case U'\u03A2': c = U'Σ'; break;
      case U'ך': c = U'כ'; break;
      case U'ם': c = U'מ'; break;
      case U'ן': c = U'נ'; break;
      case U'ף': c = U'פ'; break;
      case U'ץ': c = U'צ'; break;
      default: break;
    }
  }
  return k;
}

std::u32string key(std::string_view word) { return plainFinals(rt::toUpperCase(rt::decodeUtf8(word))); }

bool withUmlaut(std::u32string& stem) {
  for (std::size_t i = stem.size(); i-- > 0;) {
    const char32_t c = stem[i];
    if (c == U'U' && i > 0 && stem[i - 1] == U'A') {
      stem[i - 1] = U'Ä';
      return true;
    }
    if (c == U'A' || c == U'O' || c == U'U') {
      stem[i] = c == U'A' ? U'Ä' : c == U'O' ? U'Ö' : U'Ü';
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<PluralPairs::Pair> PluralPairs::find(std::string_view code, const std::vector<std::string>& words) {
  const auto& table = languages();
  const auto lang = std::find_if(table.begin(), table.end(), [&](const Language& l) { return l.code == code; });
  std::vector<Pair> pairs;
  if (lang == table.end()) return pairs;

  std::map<std::u32string, std::string> written;  // key -> the word as the list writes it
  for (const auto& w : words) written.emplace(key(w), w);
  std::set<std::pair<std::u32string, std::u32string>> reported;  // once, by the first ending that finds it
  for (const auto& [singular, word] : written) {
    if (singular.size() < 3) continue;  // pronouns and the like
    for (const auto& e : lang->endings) {
      if (!singular.ends_with(e.singular)) continue;
      std::u32string plural = singular.substr(0, singular.size() - e.singular.size());
      if (e.umlaut && !withUmlaut(plural)) continue;
      plural = plainFinals(plural + std::u32string(e.plural));
      if (plural == singular) continue;
      const auto found = written.find(plural);
      if (found == written.end()) continue;
      const bool distinct = std::any_of(lang->distinct.begin(), lang->distinct.end(), [&](const auto& d) {
        return plainFinals(std::u32string(d.first)) == singular && plainFinals(std::u32string(d.second)) == plural;
      });
      if (distinct || !reported.emplace(singular, plural).second) continue;
      pairs.push_back({word, found->second, e.certain});
    }
  }
  return pairs;
}

}  // namespace lexmoor::tools
