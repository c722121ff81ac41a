/*
 * Switches the information button's label to the wording for the interface language and shows or
 * hides its exclamation mark.
 */
#include "games/lexmoor/over/InfoLight.h"

#include <map>
#include <string>

#include "common/ui/EditorArt.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/context/LanguageArt.h"

namespace lexmoor {

InfoLight::InfoLight(std::shared_ptr<rt::MovieClip> art) : ResultButton(std::move(art), 0, false) {}

void InfoLight::setLangNew() {
  // Several languages share one wording, so "fr" looks up the "de" label.
  static const std::map<std::string, std::string> wording{{"de", "de"}, {"fr", "de"}, {"ru", "ru"}, {"en", "en"},
                                                          {"es", "en"}, {"it", "en"}, {"pt", "en"}};
  if (!art_) return;
  auto it = wording.find(Settings::chosenLanguage);
  LanguageArt::show(*art_, it == wording.end() ? std::string() : it->second);
}

void InfoLight::showExclamation(bool shown) {
  if (!art_) return;
  // Art without this clip simply shows no mark.
  if (auto mark = EditorArt::clip(*art_, "exclamation_mc")) mark->setVisible(shown);
}

}  // namespace lexmoor
