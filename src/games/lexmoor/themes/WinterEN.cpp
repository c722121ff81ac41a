#include "games/lexmoor/themes/WinterEN.h"

namespace lexmoor {

const ThemeValues& WinterEN::values() {
  static const ThemeValues v{
    0x073274, 0x3E7489,
    {0xFFF200, 0xF67605, 0x48C604, 0x8560A8, 0xC91002},
    13, 18, 0.45, -1, 0x327992, 0xDE1405,
    0x073274, 0x1B4079, 0.51, 27,
    0x073274, "Franklin Gothic Medium", 30,
    0xFFFFFF, 0x111111, 0x3E7489, 0.5,
    "maya", false,
    // 1136, 960 and 1067 classes: grid x, y, cell w, h; list x, width, y at "2", y otherwise;
    // stopwatch x, y; new game, hint and menu x, y; bubble lower edge
      {{31, 200, 57, 54, 50, 540, 795, 792, 10, 978, 240, 962, 85, 962, 440, 962, 1123},
       {"winteriphone5background", "winteriphone5newgame", "winteriphone5hint", "winteriphone5menu"},
       -1, -1, -1, -1},
      {{31, 165, 57, 52, 50, 540, 668, 664, 10, 832, 240, 818, 85, 818, 440, 818, 950},
       {"winteriphone4background", "winteriphone5newgame", "winteriphone5hint", "winteriphone5menu"},
       -1, -1, -1, -1},
      {{31, 175, 57, 53, 50, 540, 752, 748, 10, 922, 245, 914, 90, 914, 440, 914, 1060},
       {"winteripadbackground", "winteriphone5newgame", "winteriphone5hint", "winteriphone5menu"},
       -1, -1, -1, -1}};
  return v;
}

WinterEN::WinterEN() { fill(values()); }

}  // namespace lexmoor
