#include "games/lexmoor/themes/JungleEN.h"

namespace lexmoor {

const ThemeValues& JungleEN::values() {
  static const ThemeValues v{
    0x442C14, 0x6F2B14,
    {0xF5DC09, 0x197B30, 0x03A0DC, 0xED1C24},
    13, 18, 0.45, -1, 0xC34103, 0x2B5503,
    0x442C14, 0x5F3E1D, 0.75, 27,
    0x000000, "Arial Unicode MS", 24,
    0xFFFFFF, 0x111111, 0x6F2B14, 0.5,
    "junglesound", false,
    // 1136, 960 and 1067 classes: grid x, y, cell w, h; list x, width, y at "2", y otherwise;
    // stopwatch x, y; new game, hint and menu x, y; bubble lower edge
      {{18, 205, 60, 54.3, 30, 580, 796, 791, 2, 970, 251, 958, 100, 958, 469, 958, 1123},
       {"jungleiphone5background", "jungleiphone5newgame", "jungleiphone5hint", "jungleiphone5menu"},
       -1, -1, -1, -1},
      {{18, 168, 60, 52, 28, 588, 670, 665, 3, 828, 251, 814, 100, 814, 469, 814, 950},
       {"jungleiphone4background", "jungleiphone5newgame", "jungleiphone5hint", "jungleiphone5menu"},
       -1, -1, -1, -1},
      {{18, 175, 60, 53.8, 30, 580, 748, 743, 2, 917, 268, 910, 107, 910, 468, 908, 1060},
       {"jungleipadbackground", "jungleiphone5newgame", "jungleiphone5hint", "jungleiphone5menu"},
       -1, -1, -1, -1}};
  return v;
}

JungleEN::JungleEN() { fill(values()); }

}  // namespace lexmoor
