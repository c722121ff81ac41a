/*
 * Builds the button on the given art, or on a "TwitterDark" symbol without one.
 */
#include "common/ui/buttons/TwitterDark.h"

#include "runtime/art/Symbols.h"

namespace lexmoor {

TwitterDark::TwitterDark(std::shared_ptr<rt::MovieClip> art)
    : ResultButton(art ? std::move(art) : rt::Symbols::create("TwitterDark"), 0, false) {}

}  // namespace lexmoor
