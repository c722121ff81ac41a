#include "games/lexmoor/themes/BeachEN.h"

namespace lexmoor {

const ThemeValues& BeachEN::values() {
  static const ThemeValues v{
    0x333333, 0x6E4609,
    {0xFFF200, 0xF67605, 0x48C604, 0xB887E7, 0xFC2010, 0x52B7FF},
    14, 19, 0.55, -1, 0xD58903, 0xFFEA00,
    0xFFFFFF, 0xFD8594, 0.6, 27,
    0x333333, "Arial Unicode MS", 27,
    0xFFFFFF, 0x000000, 0xFF1818, 0.5,
    "Success", true,
    // 1136, 960 and 1067 classes: grid x, y, cell w, h; list x, width, y at "2", y otherwise;
    // stopwatch x, y; new game, hint and menu x, y; bubble lower edge
      {{20, 190, 59, 55, 35, 570, 792, 788, 5, 975, 250, 962, 85, 962, 465, 962, 1123},
       {"beachiphone5background", "beachiphone5newgame", "beachphone5hint", "beachiphone5menu"},
       -1, -1, -1, -1},
      {{20, 145, 59, 53, 35, 570, 662, 658, 5, 832, 250, 818, 85, 818, 465, 818, 950},
       {"beachiphone4background", "beachiphone4newgame", "beachiphone4hint", "beachiphone4menu"},
       -1, -1, -1, -1},
      {{20, 160, 59, 55, 35, 570, 760, 755, 5, 922, 255, 912, 90, 912, 465, 912, 1060},
       {"beachipadbackground", "beachiphone5newgame", "beachphone5hint", "beachiphone5menu"},
       -1, -1, -1, 0x111111}};
  return v;
}

BeachEN::BeachEN() { fill(values()); }

}  // namespace lexmoor
