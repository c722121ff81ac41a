#include "games/lexmoor/themes/HockeyEN.h"

namespace lexmoor {

const ThemeValues& HockeyEN::values() {
  static const ThemeValues v{
    0x0D0F49, 0x5F5F5F,
    {0xEE0F10, 0x8A63FA, 0xFCD002, 0xED14B2, 0x03CA24, 0xFA7423},
    14, 19, 0.6, -1, 0x00A2D1, 0xE72C2D,
    0x0D0F49, 0x2E5987, 0.5, 27,
    0xFFFFFF, "Arial Unicode MS", 27,
    0xFFFFFF, 0x000000, 0xFF1818, 0.5,
    "hockeypfeife", true,
    // 1136, 960 and 1067 classes: grid x, y, cell w, h; list x, width, y at "2", y otherwise;
    // stopwatch x, y; new game, hint and menu x, y; bubble lower edge
      {{18, 200, 59.5, 55, 45, 550, 802, 798, 12, 990, 240, 975, 0, 975, 420, 975, 1123},
       {"hockeyiphone5background", "hockeyiphone5newgame", "hockeyiphone5hint", "hockeyiphone5menu"},
       -1, -1, -1, -1},
      {{18, 150, 59.5, 54, 45, 550, 680, 676, 12, 846, 240, 830, 0, 830, 420, 830, 950},
       {"hockeyiphone4background", "hockeyiphone4new", "hockeyiphone4hint", "hockeyiphone4menu"},
       -1, -1, -1, -1},
      {{18, 165, 59.5, 55, 45, 550, 765, 760, 12, 940, 245, 925, -58, 925, 420, 925, 1060},
       {"hockeyipadbackground", "hockeyipadnewgame", "hockeyipadhint", "hockeyipadmenu"},
       -1, -1, -1, 0x111111}};
  return v;
}

HockeyEN::HockeyEN() { fill(values()); }

}  // namespace lexmoor
