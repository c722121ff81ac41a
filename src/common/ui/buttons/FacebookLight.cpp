/*
 * Sets up an overlay-mode ResultButton, from the FacebookLight symbol when no art is given.
 */
#include "common/ui/buttons/FacebookLight.h"

#include "runtime/art/Symbols.h"

namespace lexmoor {

FacebookLight::FacebookLight(std::shared_ptr<rt::MovieClip> art)
    : ResultButton(art ? std::move(art) : rt::Symbols::create("FacebookLight"), 0, false) {}

}  // namespace lexmoor
