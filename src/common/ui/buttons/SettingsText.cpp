#include "common/ui/buttons/SettingsText.h"

#include <string>

#include "common/ui/radiobutton/EasyButton.h"
#include "runtime/art/Symbols.h"

namespace lexmoor {

SettingsText::SettingsText(std::shared_ptr<rt::MovieClip> art)
    : ResultButton(art ? std::move(art) : rt::Symbols::create("SettingsText"), 0, true, true) {
  rowHeight_ = height();
  rowWidth_ = width();
  // The divider is drawn upward from its origin, so at the row's height it lines the bottom edge.
  auto divider = rt::Symbols::create("Trenner");
  divider->setY(rowHeight_);
  topper->addChild(divider);
}

void SettingsText::setNewNumber(int no, bool invalid) {
  if (no - 1 == myNo && !invalid) return;
  myNo = no - 1;
  redrawMe();
}

void SettingsText::redrawMe() {
  auto owner = chooser.lock();
  if (!owner) return;
  const ChoiceEntry* entry = myNo >= 0 ? owner->entryAt(myNo) : nullptr;
  if (!entry) {
    setAlpha(0);
    return;
  }
  setAlpha(1);
  // Scripts press a chooser's entries by name.
  setName("entry" + std::to_string(myNo + 1));
  if (choic) choic->setIsOn(entry->mark);
  mytext(entry->label);
}

void SettingsText::clicked() {
  clicked2();
  if (auto owner = chooser.lock()) owner->setConfig(myNo, true, this);
}

}  // namespace lexmoor
