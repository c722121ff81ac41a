/*
 * Builds the hint from its symbol and applies the chosen language in the constructor, so showing
 * another language takes a new instance.
 */
#include "games/lexmoor/context/GestureArm.h"

#include "games/lexmoor/Settings.h"
#include "games/lexmoor/context/LanguageArt.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/MovieClip.h"

namespace lexmoor {

GestureArm::GestureArm(Lexmoor&) {
  setName("gestureArm");
  art_ = rt::Symbols::create("GestureArm");
  LanguageArt::show(*art_, Settings::chosenLanguage);
  addChild(art_);
}

GestureArm::~GestureArm() = default;

}  // namespace lexmoor
