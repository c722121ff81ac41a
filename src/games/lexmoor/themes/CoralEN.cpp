#include "games/lexmoor/themes/CoralEN.h"

namespace lexmoor {

const ThemeValues& CoralEN::values() {
  static const ThemeValues v{
    0xFFFFFF, 0xE3E2E2,
    {0xACD373, 0xFCD002, 0xED14B2, 0x8EBAEE, 0xFA7423},
    13, 18, 0.55, -1, -1, 0xFFFA06,
    0xFFFFFF, 0xAFEAB4, 0.75, 27,
    0xCC1157, "Franklin Gothic Medium", 30,
    0xFFFFFF, 0x111111, 0xFF1818, 0.5,
    "cling", false,
    // 1136, 960 and 1067 classes: grid x, y, cell w, h; list x, width, y at "2", y otherwise;
    // stopwatch x, y; new game, hint and menu x, y; bubble lower edge
      {{22, 195, 58.5, 54, 45, 550, 800, 796, 6, 980, 245, 962, 80, 962, 455, 962, 1123},
       {"Coralreefbackgroundiphone5", "coralreefnewgameiphone5", "coralreefhintiphone5", "coralreefmenuiphone5"},
       -1, -1, -1, -1},
      {{22, 150, 58.5, 53, 45, 550, 670, 666, 6, 835, 245, 820, 80, 820, 455, 820, 950},
       {"coralreefiphone4background", "coralreefnewgameiphone4", "coralreefiphone4hint", "coralreefiphone4menu"},
       -1, 28, -1, -1},
      {{22, 170, 58.5, 53.5, 45, 550, 755, 750, 6, 925, 250, 915, 85, 915, 455, 915, 1060},
       {"coralreefipadbackground", "coralreefnewgameiphone5", "coralreefhintiphone5", "coralreefmenuiphone5"},
       -1, -1, -1, -1}};
  return v;
}

CoralEN::CoralEN() { fill(values()); }

}  // namespace lexmoor
