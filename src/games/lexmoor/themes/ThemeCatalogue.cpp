/*
 * Builds the fixed table that ties each theme's key and label to two functions: one returning its
 * constant values, one making the theme object. Reading values through an entry constructs no
 * theme.
 */
#include "games/lexmoor/themes/ThemeCatalogue.h"

#include "games/lexmoor/themes/BeachEN.h"
#include "games/lexmoor/themes/ChristmasEN.h"
#include "games/lexmoor/themes/CoralEN.h"
#include "games/lexmoor/themes/HockeyEN.h"
#include "games/lexmoor/themes/JungleEN.h"
#include "games/lexmoor/themes/MayaEN.h"
#include "games/lexmoor/themes/OktoberfestEN.h"
#include "games/lexmoor/themes/PirateEN.h"
#include "games/lexmoor/themes/PoolEN.h"
#include "games/lexmoor/themes/SchoolEN.h"
#include "games/lexmoor/themes/SoccerEN.h"
#include "games/lexmoor/themes/SpaceEN.h"
#include "games/lexmoor/themes/WinterEN.h"

namespace lexmoor {
namespace {
template <typename T>
std::shared_ptr<ThemeInstance> makeTheme() {
  return std::make_shared<T>();
}

// Both function pointers come from the same T, so an entry cannot pair one theme's values with
// another theme's factory.
template <typename T>
constexpr ThemeEntry entry(const char* key, const char* label) {
  return {key, label, &T::values, &makeTheme<T>};
}

// Position is the theme's index: Oktoberfest is 0, Space is 6 and Beach is 12, so inserting or
// reordering entries changes what an index selects.
const ThemeEntry kThemes[] = {
    entry<OktoberfestEN>("Oktoberfest", "Oktoberfest"), entry<CoralEN>("Coral", "Coral Reef"),
    entry<ChristmasEN>("Christmas", "Christmas"),       entry<JungleEN>("Jungle", "Jungle"),
    entry<WinterEN>("Winter", "Winter"),                entry<MayaEN>("Maya", "Maya"),
    entry<SpaceEN>("Space", "Space"),                   entry<SoccerEN>("Soccer", "Soccer"),
    entry<HockeyEN>("Hockey", "Ice Hockey"),            entry<SchoolEN>("School", "Chalkboard"),
    entry<PoolEN>("Pool", "Swimming"),                  entry<PirateEN>("Parchment", "Parchment"),
    entry<BeachEN>("Beach", "Beach"),
};
}  // namespace

std::span<const ThemeEntry> themeCatalogue() { return kThemes; }

}  // namespace lexmoor
