/*
 * Switches localized art to one language by setting the visibility of the children named after
 * interface codes; names the art lacks are skipped.
 */
#include "games/lexmoor/context/LanguageArt.h"

#include "games/lexmoor/Settings.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace lexmoor {

void LanguageArt::show(rt::DisplayObjectContainer& art, const std::string& code) {
  for (const auto& lang : Settings::interfaceCodes()) {
    for (const auto& name : {lang, lang + "_mc"}) {
      if (auto child = art.getChildByName(name)) child->setVisible(lang == code);
    }
  }
}

}  // namespace lexmoor
