#include "games/lexmoor/themes/MayaEN.h"

namespace lexmoor {

const ThemeValues& MayaEN::values() {
  static const ThemeValues v{
    0x442C14, 0x6F2B14,
    {0xF5DC09, 0x138D2F, 0x03A0DC, 0xED1C24},
    13, 18, 0.55, -1, 0xC04000, 0x9C461F,
    0x442C14, 0x5F4221, 0.65, 27,
    0x5A4023, "Arial Unicode MS", 28,
    0xFFFFFF, 0x111111, 0x6F2B14, 0.5,
    "maya2", false,
    // 1136, 960 and 1067 classes: grid x, y, cell w, h; list x, width, y at "2", y otherwise;
    // stopwatch x, y; new game, hint and menu x, y; bubble lower edge
      {{18, 205, 60, 54, 32, 576, 796, 792, 5, 972, 250, 960, 98, 960, 465, 960, 1123},
       {"mayaiphone5background", "mayaiphone5newgame", "mayaiphone5hint", "mayaiphone5menu"},
       -1, -1, -1, -1},
      {{18, 165, 60, 52, 32, 576, 668, 665, 5, 830, 250, 816, 98, 816, 465, 816, 950},
       {"mayaiphone4background", "mayaiphone5newgame", "mayaiphone5hint", "mayaiphone5menu"},
       -1, -1, -1, -1},
      {{18, 176, 60, 53.5, 32, 576, 750, 746, 5, 918, 265, 910, 105, 910, 465, 910, 1060},
       {"mayaipadbackground", "mayaiphone5newgame", "mayaiphone5hint", "mayaiphone5menu"},
       -1, -1, -1, -1}};
  return v;
}

MayaEN::MayaEN() { fill(values()); }

}  // namespace lexmoor
