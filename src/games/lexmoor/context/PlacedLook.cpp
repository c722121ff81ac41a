/*
 * Moves a symbol's children into a placed clip.
 */
#include "games/lexmoor/context/PlacedLook.h"

#include "runtime/art/Symbols.h"
#include "runtime/display/MovieClip.h"

namespace lexmoor {

bool PlacedLook::dress(rt::MovieClip& place, const std::string& symbol) {
  if (!rt::Symbols::exists(symbol)) return false;
  auto look = rt::Symbols::create(symbol);
  // The rising index keeps the look's own order: its children land at 0, 1, 2 and push a label up
  // to 3.
  int at = 0;
  while (look->numChildren() > 0) place.addChildAt(look->getChildAt(0), at++);
  return true;
}

}  // namespace lexmoor
