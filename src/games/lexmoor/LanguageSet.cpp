/*
 * Stops a placed clip on the frame for the chosen interface language, with frames numbered from 1.
 */
#include "games/lexmoor/LanguageSet.h"

#include <array>

#include "common/ui/EditorArt.h"
#include "games/lexmoor/Settings.h"
#include "runtime/text/CaseMapping.h"

namespace lexmoor {

LanguageSet::LanguageSet(std::shared_ptr<rt::MovieClip> art) : art_(std::move(art)) {
  EditorArt::adopt(*this, art_);
  art_->gotoAndStop(frameFor(Settings::chosenLanguage));
}

int LanguageSet::frameFor(const std::string& languageCode) {
  // The order must match the frames: "FR" is lowered to "fr", found at index 3, and gives frame 4.
  static const std::array<const char*, 7> order{"en", "de", "es", "fr", "it", "pt", "ru"};
  std::string code = rt::toLowerCase(languageCode);
  for (std::size_t i = 0; i < order.size(); ++i)
    if (code == order[i]) return static_cast<int>(i + 1);
  return 1;
}

}  // namespace lexmoor
