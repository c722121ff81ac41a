/*
 * Relabels the charity button's art in the chosen interface language whenever setLangNew is
 * called; without art nothing happens.
 */
#include "games/lexmoor/over/RedCrossLight.h"

#include "games/lexmoor/Settings.h"
#include "games/lexmoor/context/LanguageArt.h"

namespace lexmoor {

RedCrossLight::RedCrossLight(std::shared_ptr<rt::MovieClip> art) : ResultButton(std::move(art), 0, false) {}

void RedCrossLight::setLangNew() {
  if (art_) LanguageArt::show(*art_, Settings::chosenLanguage);
}

}  // namespace lexmoor
