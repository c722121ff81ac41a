#include "games/lexmoor/themes/ChristmasEN.h"

namespace lexmoor {

const ThemeValues& ChristmasEN::values() {
  static const ThemeValues v{
    0xF7D5B1, 0xFEAEB4,
    {0x7AAA34, 0xFD925D, 0xED14B2, 0x8EBAEE, 0xF9D820},
    13, 18, 0.55, -1, -1, 0x6FBC52,
    0xF7D5B1, 0xF7D5B1, 0.4, 27,
    0x000000, "Harrington", 36,
    0xFFFFFF, 0x111111, 0xF7D5B1, 0.5,
    "space", false,
    // 1136, 960 and 1067 classes: grid x, y, cell w, h; list x, width, y at "2", y otherwise;
    // stopwatch x, y; new game, hint and menu x, y; bubble lower edge
      {{20, 210, 59, 54.5, 35, 570, 805, 800, 4, 985, 255, 968, 95, 968, 470, 968, 1123},
       {"christmasiphone5background", "christmasiphone5newgame", "christmasiphone5hint", "christmasiphone5menu"},
       -1, -1, -1, -1},
      {{20, 170, 59, 52.5, 35, 570, 680, 676, 4, 840, 255, 826, 95, 826, 470, 826, 950},
       {"christmasiphone4background", "christmasiphone4newgame", "christmasiphone4hint", "christmasiphone4menu"},
       -1, -1, -1, -1},
      {{20, 180, 59, 54, 35, 570, 765, 760, 4, 930, 260, 920, 100, 920, 468, 920, 1060},
       {"chirstmasipadbackground", "christmasiphone5newgame", "christmasiphone5hint", "christmasiphone5menu"},
       -1, -1, -1, -1}};
  return v;
}

ChristmasEN::ChristmasEN() { fill(values()); }

}  // namespace lexmoor
