/*
 * Shows the player's own entry on the banner line, or makes the banner transparent when there is
 * no usable entry.
 */
#include "facebookScore/HiscoreElementMarked.h"

#include <cmath>

#include "runtime/text/NumberText.h"

namespace lexmoor {

HiscoreElementMarked::HiscoreElementMarked() : HiscoreLine("highscoreelementmarked", "banner_mc") {}

void HiscoreElementMarked::setLastHighscore(const nlohmann::json& entry) {
  // The negated comparison also rejects a place that is not a number, which a plain "< 0" would
  // let through.
  if (!entry.is_array() || entry.size() < 4 || !entry[3].is_number() || !(entry[3].get<double>() + 1 >= 0)) {
    setAlpha(0);
    return;
  }
  setAlpha(1);
  const std::string name = entry[0].is_string() ? entry[0].get<std::string>() : std::string();
  showEntry(rt::shortestDecimal(entry[3].get<double>() + 1), name, entry[1], entry[2],
            entry.size() > 4 ? &entry[4] : nullptr);
  redraw();
}

}  // namespace lexmoor
