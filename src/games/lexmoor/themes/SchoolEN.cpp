#include "games/lexmoor/themes/SchoolEN.h"

namespace lexmoor {

const ThemeValues& SchoolEN::values() {
  static const ThemeValues v{
    0xFFFFFF, 0xE3E2E2,
    {0x0082C4, 0xE22B2B, 0xFCD002, 0xED14B2, 0x06EFFE, 0xFA7423},
    14, 19, 0.5, -1, 0xF96162, 0xF96162,
    0xFFFFFF, 0x6FD0D0, 0.6, 27,
    0x000000, "Arial Unicode MS", 27,
    0xFFFFFF, 0x000000, 0xFF1818, 0.5,
    "Success", true,
    // 1136, 960 and 1067 classes: grid x, y, cell w, h; list x, width, y at "2", y otherwise;
    // stopwatch x, y; new game, hint and menu x, y; bubble lower edge
      {{25, 205, 58, 54, 55, 535, 800, 795, 10, 1000, 235, 985, 40, 985, 420, 985, 1123},
       {"schooliphone5background", "schooliphone5newgame", "schooliphone5hint", "schooliphone5menu"},
       -1, -1, -1, -1},
      {{25, 160, 58, 53, 55, 535, 680, 675, 10, 850, 235, 835, 40, 835, 420, 835, 950},
       {"schooliphone4background", "schooliphone4newgame", "schooliphone4hint", "schooliphone4menu"},
       -1, -1, -1, -1},
      {{25, 170, 58, 54, 55, 535, 762, 757, 10, 942, 240, 930, 45, 930, 420, 930, 1060},
       {"schoolipadbackground", "schoolipadnewgame", "schoolipadhint", "schoolipadmenu"},
       -1, -1, -1, 0x111111}};
  return v;
}

SchoolEN::SchoolEN() { fill(values()); }

}  // namespace lexmoor
