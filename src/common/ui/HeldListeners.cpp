/*
 * Remembers listener ids for one display object at a time, so that they can be removed together.
 */
#include "common/ui/HeldListeners.h"

namespace lexmoor {

void HeldListeners::add(rt::DisplayObject& on, const std::string& type, rt::Listener listener) {
  if (on_ != &on) {
    clear();
    on_ = &on;
    alive_ = on.aliveToken();
  }
  ids_.push_back(on.addEventListener(type, std::move(listener)));
}

void HeldListeners::clear() {
  // The token is checked first, because on_ dangles once the object is gone.
  if (on_ && alive_ && *alive_)
    for (auto id : ids_) on_->removeEventListener(id);
  ids_.clear();
  on_ = nullptr;
  alive_.reset();
}

}  // namespace lexmoor
