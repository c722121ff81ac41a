/*
 * Sets up an overlay-mode ResultButton, from the BackButton symbol when no art is given.
 */
#include "common/ui/buttons/BackButton.h"

#include "runtime/art/Symbols.h"

namespace lexmoor {

BackButton::BackButton(std::shared_ptr<rt::MovieClip> art)
    : ResultButton(art ? std::move(art) : rt::Symbols::create("BackButton"), 0, false) {}

}  // namespace lexmoor
