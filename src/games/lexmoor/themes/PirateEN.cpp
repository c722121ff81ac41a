#include "games/lexmoor/themes/PirateEN.h"

namespace lexmoor {

const ThemeValues& PirateEN::values() {
  static const ThemeValues v{
    0x000000, 0x144E6F,
    {0xEE0F10, 0x8A63FA, 0xFCD002, 0xED14B2, 0x03CA24, 0xFA7423},
    14, 19, 0.6, 0xFFFFFF, -1, 0xBC1600,
    0x000000, 0x1A3C03, 0.5, 27,
    0x000000, "Arial Unicode MS", 27,
    0xFFFFFF, 0x000000, 0xFF1818, 0.5,
    "Success", true,
    // 1136, 960 and 1067 classes: grid x, y, cell w, h; list x, width, y at "2", y otherwise;
    // stopwatch x, y; new game, hint and menu x, y; bubble lower edge
      {{22, 200, 58.5, 55, 50, 540, 806, 802, 8, 995, 240, 980, 60, 980, 430, 980, 1123},
       {"pirateiphone5background", "pirateiphone5newgame", "pirateiphone5hint", "pirateiphone5menu"},
       -1, -1, -1, -1},
      {{22, 155, 58.5, 53.5, 50, 540, 684, 680, 8, 848, 240, 832, 60, 832, 430, 832, 950},
       {"pirateiphone4background", "pirateiphone4newgame", "pirateiphone4hint", "pirateiphone4menu"},
       -1, -1, -1, -1},
      {{22, 168, 58.5, 54.5, 50, 540, 768, 764, 8, 938, 245, 926, 65, 926, 430, 926, 1060},
       {"pirateipadbackground", "pirateipadnewgame", "pirateipadhint", "pirateipadmenu"},
       -1, -1, 0xD6FAD6, 0x111111}};
  return v;
}

PirateEN::PirateEN() { fill(values()); }

}  // namespace lexmoor
