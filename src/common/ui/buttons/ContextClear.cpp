/*
 * Sets up an overlay-mode ResultButton, from the ContextClear symbol when no art is given.
 */
#include "common/ui/buttons/ContextClear.h"

#include "runtime/art/Symbols.h"

namespace lexmoor {

ContextClear::ContextClear(std::shared_ptr<rt::MovieClip> art)
    : ResultButton(art ? std::move(art) : rt::Symbols::create("ContextClear"), 0, false) {}

}  // namespace lexmoor
