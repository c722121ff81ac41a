#include "common/ui/buttons/SettingsText.h"

#include "runtime/art/Symbols.h"

namespace lexmoor {

SettingsText::SettingsText(std::shared_ptr<rt::MovieClip> art)
    : ResultButton(art ? std::move(art) : rt::Symbols::create("SettingsText"), 0, true, true) {}

}  // namespace lexmoor
