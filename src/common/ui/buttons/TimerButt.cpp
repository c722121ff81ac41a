/*
 * Builds the row on the given art, or on a "TimerButt" symbol without one.
 */
#include "common/ui/buttons/TimerButt.h"

#include "runtime/art/Symbols.h"

namespace lexmoor {

TimerButt::TimerButt(std::shared_ptr<rt::MovieClip> art)
    : ResultButton(art ? std::move(art) : rt::Symbols::create("TimerButt"), 0, true) {}

}  // namespace lexmoor
