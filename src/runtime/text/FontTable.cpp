#include "runtime/text/FontTable.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <set>

#include "runtime/trace/Trace.h"

namespace rt {
namespace {

struct Entry {
  std::string_view gameName;
  FontFace face;
};

// Decorative families lack Greek, Cyrillic or Hebrew; the later families of each list fill in.
const std::array<Entry, 10>& entries() {
  static const std::array<Entry, 10> table = {{
      {"Quillory", {"Comfortaa, Noto Sans Hebrew, DejaVu Sans", 700}},
      {"Arial Unicode MS", {"DejaVu Sans", 400}},
      {"FreeSans", {"FreeSans", 400}},
      {"FreeSerif", {"FreeSerif", 400}},
      {"FreeMono", {"FreeMono", 400}},
      {"Arial", {"Nimbus Sans, DejaVu Sans", 400}},
      {"Franklin Gothic Medium", {"Karla, DejaVu Sans", 500}},
      {"Harrington", {"Romande ADF Script Std, FreeSerif", 400}},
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

FontFace FontTable::resolve(std::string_view gameName) {
  if (const Entry* e = find(gameName)) return e->face;
  static std::set<std::string, std::less<>> traced;
  if (traced.insert(std::string(gameName)).second) {
    trace("font: unknown font name '", gameName, "', using ", kDefaultName);
  }
  return find(kDefaultName)->face;
}

bool FontTable::knows(std::string_view gameName) { return find(gameName) != nullptr; }

std::vector<std::string> FontTable::gameNames() {
  std::vector<std::string> names;
  for (const Entry& e : entries()) names.emplace_back(e.gameName);
  return names;
}

std::string FontTable::primaryFamily(const FontFace& face) {
  auto comma = face.families.find(',');
  return face.families.substr(0, comma);
}

std::string FontTable::matchedFamily(const std::string& family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string found;
  FcChar8* name = nullptr;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
    found = reinterpret_cast<const char*>(name);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace rt
