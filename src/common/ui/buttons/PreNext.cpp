/*
 * Sets up a bitmap-mode ResultButton whose looks get 15 extra pixels in width and height.
 */
#include "common/ui/buttons/PreNext.h"

#include "runtime/art/Symbols.h"

namespace lexmoor {

PreNext::PreNext(std::shared_ptr<rt::MovieClip> art)
    : ResultButton(art ? std::move(art) : rt::Symbols::create("PreNext"), 15, true) {}

}  // namespace lexmoor
