#include "games/lexmoor/themes/SoccerEN.h"

namespace lexmoor {

const ThemeValues& SoccerEN::values() {
  static const ThemeValues v{
    0xFFFFFF, 0xE3E2E2,
    {0xDC1501, 0x005E8E, 0xFCD002, 0xED14B2, 0x06EFFE, 0xFA7423},
    14, 19, 0.6, -1, -1, 0x9AFD8A,
    0xFFFFFF, 0xDADEB1, 0.65, 27,
    0x0B114A, "Arial Unicode MS", 27,
    0xD6FAD6, 0x000000, 0xFF1818, 0.5,
    "hockeypfeife", true,
    // 1136, 960 and 1067 classes: grid x, y, cell w, h; list x, width, y at "2", y otherwise;
    // stopwatch x, y; new game, hint and menu x, y; bubble lower edge
      {{16, 185, 60, 56, 50, 540, 800, 796, 8, 990, 230, 975, 60, 975, 430, 975, 1123},
       {"socceriphone5background", "socceriphone5newgame", "socceriphone5hint", "soccerihpone5menu"},
       -1, -1, -1, -1},
      {{18, 120, 60, 60, 50, 540, 690, 686, 8, 850, 230, 830, 60, 830, 430, 830, 950},
       {"backgroundsocceriphone4", "socceriphone4newgame", "socceriphone4hint", "socceriphone4menu"},
       -1, -1, -1, -1},
      {{16, 160, 60, 57, 50, 540, 770, 765, 8, 940, 235, 925, 65, 925, 430, 925, 1060},
       {"socceripadbackground", "socceripadnewgame", "socceripadhint", "socceripadmenu"},
       -1, -1, -1, 0x111111}};
  return v;
}

SoccerEN::SoccerEN() { fill(values()); }

}  // namespace lexmoor
