#include "games/lexmoor/themes/PoolEN.h"

namespace lexmoor {

const ThemeValues& PoolEN::values() {
  static const ThemeValues v{
    0xFFFFFF, 0xE3E2E2,
    {0xF80446, 0x1BD003, 0xFCD002, 0xED14B2, 0xFA7423},
    14, 19, 0.6, -1, -1, 0xF8883F,
    0xFFFFFF, 0xA2CBFA, 0.65, 27,
    0xFFFFFF, "Arial Unicode MS", 27,
    0xFFFFFF, 0x000000, 0xFF1818, 0.5,
    "Success", true,
    // 1136, 960 and 1067 classes: grid x, y, cell w, h; list x, width, y at "2", y otherwise;
    // stopwatch x, y; new game, hint and menu x, y; bubble lower edge
      {{20, 195, 59, 55, 40, 560, 798, 794, 6, 985, 245, 970, 75, 970, 445, 970, 1123},
       {"pooliphone5background", "pooliphone5newgame", "pooliphone5hint", "pooliphone5menu"},
       -1, -1, -1, -1},
      {{20, 150, 59, 54, 40, 560, 676, 672, 6, 842, 245, 828, 75, 828, 445, 828, 950},
       {"pooliphone4background", "pooliphone4newgame", "pooliphone4hint", "pooliphone4menu"},
       -1, -1, -1, -1},
      {{20, 165, 59, 55, 40, 560, 764, 760, 6, 935, 250, 922, 80, 922, 445, 922, 1060},
       {"poolipadbackground", "poolipadnewgame", "poolipadhint", "poolipadmenu"},
       -1, -1, -1, 0x111111}};
  return v;
}

PoolEN::PoolEN() { fill(values()); }

}  // namespace lexmoor
