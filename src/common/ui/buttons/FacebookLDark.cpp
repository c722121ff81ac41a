/*
 * Sets up an overlay-mode ResultButton, from the FacebookLDark symbol when no art is given.
 */
#include "common/ui/buttons/FacebookLDark.h"

#include "runtime/art/Symbols.h"

namespace lexmoor {

FacebookLDark::FacebookLDark(std::shared_ptr<rt::MovieClip> art)
    : ResultButton(art ? std::move(art) : rt::Symbols::create("FacebookLDark"), 0, false) {}

}  // namespace lexmoor
