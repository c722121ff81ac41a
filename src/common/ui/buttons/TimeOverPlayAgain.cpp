/*
 * Builds the button on the art passed in, or on a fresh "TimeOverPlayAgain" symbol without one.
 */
#include "common/ui/buttons/TimeOverPlayAgain.h"

#include "runtime/art/Symbols.h"

namespace lexmoor {

TimeOverPlayAgain::TimeOverPlayAgain(std::shared_ptr<rt::MovieClip> art)
    : ResultButton(art ? std::move(art) : rt::Symbols::create("TimeOverPlayAgain"), 15, true) {}

}  // namespace lexmoor
