#include "games/lexmoor/themes/SpaceEN.h"

namespace lexmoor {

const ThemeValues& SpaceEN::values() {
  static const ThemeValues v{
    0x8DCBFF, 0xE3E2E2,
    {0x71A426, 0xC33718, 0xED14B2, 0x4485D2, 0xF9D820},
    13, 18, 0.55, -1, -1, 0xFE3F0C,
    0x8DCBFF, 0x5292C8, 0.65, 27,
    0xFFFFFF, "Arial Unicode MS", 31,
    0xFFFFFF, 0x111111, 0xE3E2E2, 0.5,
    "space", false,
    // 1136, 960 and 1067 classes: grid x, y, cell w, h; list x, width, y at "2", y otherwise;
    // stopwatch x, y; new game, hint and menu x, y; bubble lower edge
      {{21, 190, 58, 55, 40, 560, 794, 790, 6, 980, 240, 960, 70, 960, 450, 960, 1123},
       {"spaceiphone5background", "spaceiphone5newgame", "spaceiphone5hint", "spaceiphone5menu"},
       -1, -1, -1, -1},
      {{21, 150, 58, 53, 40, 560, 665, 660, 6, 834, 240, 818, 70, 818, 450, 818, 950},
       {"spaceiphone4background", "spaceiphone5newgame", "spaceiphone5hint", "spaceiphone5menu"},
       -1, -1, -1, -1},
      {{21, 165, 58, 54, 40, 560, 752, 748, 6, 924, 245, 914, 75, 914, 450, 914, 1060},
       {"spaceipadbackground", "spaceiphone5newgame", "spaceiphone5hint", "spaceiphone5menu"},
       -1, -1, -1, -1}};
  return v;
}

SpaceEN::SpaceEN() { fill(values()); }

}  // namespace lexmoor
