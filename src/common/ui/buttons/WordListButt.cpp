#include "common/ui/buttons/WordListButt.h"

#include "runtime/art/Symbols.h"

namespace lexmoor {

WordListButt::WordListButt(std::shared_ptr<rt::MovieClip> art)
    : ResultButton(art ? std::move(art) : rt::Symbols::create("WordListButt"), 0, true) {}

}  // namespace lexmoor
