/*
 * Translates the game's font names into installed font families through one fixed table. resolve
 * serves code that picks a face itself; registerAliases gives the same table to fontconfig as XML
 * rules, for text drawn by other libraries. matchedFamily asks fontconfig what it would really
 * choose.
 */
#include "runtime/text/FontTable.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <set>

#include "runtime/trace/Trace.h"

namespace rt {
namespace {

// gameName is a view, so it must refer to text that lives as long as the table, as the literals
// below do.
struct Entry {
  std::string_view gameName;
  FontFace face;
};

// Decorative families lack Greek, Cyrillic or Hebrew; the later families of each list fill in.
// Comfortaa's small Cyrillic letters are the cursive forms (д like g, т like m), which Russian
// readers take for other letters: its Cyrillic comes from another geometric face. Harrington
// stands in the stopwatch beside the hint bulb: Romande's upright cut, as its script cut is wider.
const std::array<Entry, 10>& entries() {
  // The size must match the number of rows: FontFace has no default constructor to fill a gap.
  static const std::array<Entry, 10> table = {{
      {"Quillory", {"Comfortaa, Noto Sans Hebrew, DejaVu Sans", 700, {{Script::Cyrillic, "Manrope, DejaVu Sans"}}}},
      {"Arial Unicode MS", {"DejaVu Sans", 400}},
      {"FreeSans", {"FreeSans", 400}},
      {"FreeSerif", {"FreeSerif", 400}},
      {"FreeMono", {"FreeMono", 400}},
      {"Arial", {"Nimbus Sans, DejaVu Sans", 400}},
      {"Franklin Gothic Medium", {"Karla, DejaVu Sans", 500}},
      {"Harrington", {"Romande ADF No2 Std, FreeSerif", 400}},
      {"BlackCastleMF", {"Blankenburg_UNZ1A, FreeSerif", 400}},
      {"Bearpaw", {"Cabin Sketch, DejaVu Sans", 700}},
  }};
  return table;
}

const Entry* find(std::string_view gameName) {
  const auto& table = entries();
  auto it = std::find_if(table.begin(), table.end(), [&](const Entry& e) { return e.gameName == gameName; });
  return it == table.end() ? nullptr : &*it;
}

}  // namespace

// For "Quillory", Cyrillic gives "Manrope, DejaVu Sans" and Greek the general list. The reference
// points into this face, so the face must outlive it; resolve returns one by value.
const std::string& FontFace::familiesFor(Script script) const {
  for (const ScriptFamilies& s : byScript)
    if (s.script == script) return s.families;
  return families;
}

FontFace FontTable::resolve(std::string_view gameName) {
  if (const Entry* e = find(gameName)) return e->face;
  static std::set<std::string, std::less<>> traced;
  // insert reports true only for a name not seen before, which limits the trace to once per name.
  if (traced.insert(std::string(gameName)).second) {
    trace("font: unknown font name '", gameName, "', using ", kDefaultName);
  }
  // The table must keep its row for kDefaultName, because the result is used without a check.
  return find(kDefaultName)->face;
}

bool FontTable::knows(std::string_view gameName) { return find(gameName) != nullptr; }

std::vector<std::string> FontTable::gameNames() {
  std::vector<std::string> names;
  for (const Entry& e : entries()) names.emplace_back(e.gameName);
  return names;
}

void FontTable::registerAliases() {
  // A static initialiser runs the lambda once, even with several threads calling.
  static const bool done = [] {
    std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>";
    for (const Entry& e : entries()) {
      std::string name(e.gameName);
      // A name such as "FreeSans" is already the installed family, so an alias would point to
      // itself.
      if (name == primaryFamily(e.face)) continue;
      // An alias changes only the family, so a face that is not regular needs its own rule for the
      // weight. Fontconfig has its own scale, hence the conversion: 700 becomes 200.
      if (e.face.weight != 400) {
        xml += "<match target=\"pattern\"><test name=\"family\"><string>" + name +
               "</string></test><edit name=\"weight\" mode=\"assign\"><int>" +
               std::to_string(FcWeightFromOpenType(e.face.weight)) + "</int></edit></match>";
      }
      // Names enter the XML unescaped, so a table row must not contain "&" or "<".
      xml += "<alias binding=\"same\"><family>" + name + "</family><prefer>";
      std::string list = e.face.families;
      for (std::size_t start = 0; start < list.size();) {
        // In "Nimbus Sans, DejaVu Sans" the first comma is at 11, so the second part starts at 12
        // and loses its leading space. The last part ends at the list's size, and start then
        // passes it.
        std::size_t comma = std::min(list.find(',', start), list.size());
        std::string family = list.substr(start, comma - start);
        family.erase(0, family.find_first_not_of(' '));
        xml += "<family>" + family + "</family>";
        start = comma + 1;
      }
      xml += "</prefer></alias>";
    }
    xml += "</fontconfig>";
    FcConfig* config = FcConfigGetCurrent();
    bool ok = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue);
    if (!ok) trace("font: fontconfig refused the game's font aliases");
    return ok;
  }();
  (void)done;
}

std::string FontTable::primaryFamily(const FontFace& face) {
  auto comma = face.families.find(',');
  return face.families.substr(0, comma);
}

std::string FontTable::matchedFamily(const std::string& family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // Fontconfig expects both substitutions before the match; the first one applies the aliases.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // The match is the nearest font, not necessarily the requested one, so the caller has to compare
  // the names.
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string found;
  FcChar8* name = nullptr;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
    // The name belongs to match, so it is copied before match is destroyed.
    found = reinterpret_cast<const char*>(name);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace rt
