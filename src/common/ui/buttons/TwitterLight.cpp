/*
 * Builds the button on the given art, or on a new "TwitterLight" symbol without one.
 */
#include "common/ui/buttons/TwitterLight.h"

#include "runtime/art/Symbols.h"

namespace lexmoor {

TwitterLight::TwitterLight(std::shared_ptr<rt::MovieClip> art)
    : ResultButton(art ? std::move(art) : rt::Symbols::create("TwitterLight"), 0, false) {}

}  // namespace lexmoor
