#include "games/lexmoor/themes/OktoberfestEN.h"

namespace lexmoor {

const ThemeValues& OktoberfestEN::values() {
  static const ThemeValues v{
    0x4F2907, 0x563101,
    {0xF29823, 0x8DC63F, 0x6DCFF6, 0x8560A8, 0xF9D820},
    13, 18, 0.55, -1, -1, 0xCC6E0A,
    0x4F2907, 0x765232, 0.65, 27,
    0x64360C, "BlackCastleMF", 38,
    0xFFFFFF, 0x111111, 0xFF0000, 0.4,
    "space", false,
    // 1136, 960 and 1067 classes: grid x, y, cell w, h; list x, width, y at "2", y otherwise;
    // stopwatch x, y; new game, hint and menu x, y; bubble lower edge
      {{20, 200, 59, 54, 40, 560, 798, 795, 8, 975, 250, 960, 90, 960, 460, 960, 1123},
       {"ihpone5oktoberfestbackgroundEN", "NewGameOktEN", "HintOktEN", "MenuOktEN"},
       -1, -1, -1, -1},
      {{20, 160, 59, 52, 40, 560, 672, 668, 8, 830, 250, 818, 90, 818, 460, 818, 950},
       {"oktoberfestiphone4background", "NewGameOktEN", "HintOktEN", "MenuOktEN"},
       35, -1, -1, -1},
      {{20, 172, 59, 53, 40, 560, 752, 748, 8, 920, 255, 912, 95, 912, 460, 912, 1060},
       {"oktoberfestbackgroundipad", "NewGameOktIPADEN", "HintOktIPADEN", "MenuOktIPADEN"},
       -1, -1, -1, -1}};
  return v;
}

OktoberfestEN::OktoberfestEN() { fill(values()); }

}  // namespace lexmoor
