/*
 * Holds what the word list of each language must contain and answers questions about its layout.
 * With interfaceList set, a list has 15 top categories, two of them ahead of the eleven topics;
 * otherwise it has 14, with one ahead. In both layouts the two name lists come last. The table is
 * built on first use and stays constant, so pointers returned by find remain valid while the
 * program runs.
 */
#include "ListPlan.h"

#include <algorithm>

namespace lexmoor::tools {

// Gives 4, 6, up to 24 with interfaceList and 2, 4, up to 22 without. These are twice the indexes
// that isTopic accepts, so the two must change together.
std::vector<int> ListPlan::aggregatedPositions() const {
  std::vector<int> positions;
  const int first = interfaceList ? 4 : 2;
  for (int i = 0; i < 11; ++i) positions.push_back(first + 2 * i);
  return positions;
}

// Accepts indexes 2 to 12 with interfaceList and 1 to 11 without, counted from zero.
bool ListPlan::isTopic(std::size_t index) const {
  const std::size_t first = interfaceList ? 2 : 1;
  return index >= first && index < first + 11;
}

// With 15 top categories this accepts 13 and 14, with 14 it accepts 12 and 13.
bool ListPlan::isNameList(std::size_t index) const {
  return index + 2 >= topCategoryCount() && index < topCategoryCount();
}

// Entries fill the fields by position, so a new or moved field in ListPlan means editing every
// row. Where names are given, there are exactly topCategoryCount() of them, and the aggregate's
// name appears again at its own place: second for ru, first for el, cs and nl.
const std::vector<ListPlan>& ListPlan::all() {
  using O = OwnWords;
  static const std::vector<ListPlan> plans = {
      {"de", true, "Deutsch", Script::Latin, 150, 150, O::Allowed, false, {}},
      {"en", true, "English", Script::Latin, 150, 150, O::Allowed, false, {}},
      {"es", true, "Español", Script::Latin, 150, 150, O::Allowed, false, {}},
      {"it", true, "Italiano", Script::Latin, 150, 150, O::Allowed, false, {}},
      {"fr", true, "Français", Script::Latin, 150, 150, O::Allowed, false, {}},
      {"pt", true, "Português", Script::Latin, 150, 150, O::Allowed, false, {}},
      {"ru", true, "Русский", Script::Cyrillic, 150, 150, O::Required, false,
       {"Базовый русский", "Русский", "Одежда", "Образование", "Еда", "Здоровье", "Дом", "Отдых", "Природа",
        "Люди", "Общество", "Город", "Путешествие", "Мужские имена", "Женские имена"}},
      // The aggregate's name starts with a Latin E: it is a stored key and must stay so.
      {"el", false, "E\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac", Script::Greek, 150, 150, O::Required, true,
       {"E\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac", "Ενδυση", "Εκπαιδευση", "Τροφεσ & Φαγητο", "Υγεια",
        "Στο Σπιτι", "Αναψυχή", "Φυση", "Ανθρωποι", "Κοινωνια", "Πολη", "Ταξιδια", "Γυναικεια ονοματα",
        "Ανδρικα ονοματα"}},
      {"la", false, "Latina", Script::Latin, 150, 60, O::Allowed, false, {}},
      // Stored with its letters reversed, because labels are laid out left to right only.
      {"he", false, "\u05ea\u05d9\u05e8\u05d1\u05e2", Script::Hebrew, 150, 150, O::Allowed, false, {}},
      {"tr", false, "Türkçe", Script::Latin, 150, 150, O::Allowed, false, {}},
      {"ca", false, "Català", Script::Latin, 150, 150, O::Allowed, false, {}},
      {"cs", false, "Čeština", Script::Latin, 150, 150, O::None, false,
       {"Čeština", "Oblečení", "Vzdělání", "Stravování & jídlo", "Zdraví", "Doma", "Zábava a volný čas", "Příroda",
        "Lidé", "Společnost", "Město", "Cestování", "Dívčí jména", "Chlapecká jména"}},
      {"fi", false, "Suomi", Script::Latin, 150, 150, O::Allowed, false, {}},
      {"nl", false, "Nederlands", Script::Latin, 150, 150, O::None, false,
       {"Nederlands", "Kleding", "Onderwijs", "Eten", "Gezondheid", "Thuis", "Vrije Tijd", "Natuur", "Mensen",
        "Samenleving", "Stad", "Travels", "Meisjesnaam", "Jongensnamen"}},
      {"pl", false, "Polski", Script::Latin, 150, 150, O::Allowed, false, {}},
      // Welsh has fewer distinct clothing words than the other topics hold.
      {"cy", false, "Cymraeg", Script::Latin, 140, 60, O::Allowed, false, {}},
  };
  return plans;
}

// Compares the code exactly, including case, and returns nullptr for one that has no entry, so
// callers must test the result.
const ListPlan* ListPlan::find(std::string_view code) {
  const auto& plans = all();
  auto it = std::find_if(plans.begin(), plans.end(), [&](const ListPlan& p) { return p.code == code; });
  return it == plans.end() ? nullptr : &*it;
}

}  // namespace lexmoor::tools
