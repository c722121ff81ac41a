/*
 * Builds the row on the given art or a "WordListButt" symbol, and reads its value back from the
 * text field on display.
 */
#include "common/ui/buttons/WordListButt.h"

#include "common/ui/EditorArt.h"
#include "runtime/art/Symbols.h"
#include "runtime/text/TextField.h"

namespace lexmoor {

WordListButt::WordListButt(std::shared_ptr<rt::MovieClip> art)
    : ResultButton(art ? std::move(art) : rt::Symbols::create("WordListButt"), 0, true) {}

std::string WordListButt::addyText() const {
  // Without a normal look or an "addy" field in it, the result is an empty string.
  auto field = normalClip() ? EditorArt::text(*normalClip(), "addy") : nullptr;
  return field ? field->text() : "";
}

}  // namespace lexmoor
