/*
 * Builds the button on the art passed in, or on a fresh "SubmitButton" symbol without one.
 */
#include "common/ui/buttons/SubmitButton.h"

#include "runtime/art/Symbols.h"

namespace lexmoor {

SubmitButton::SubmitButton(std::shared_ptr<rt::MovieClip> art)
    : ResultButton(art ? std::move(art) : rt::Symbols::create("SubmitButton"), 15, true) {}

}  // namespace lexmoor
