#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace lexmoor {

// Listeners a screen keeps on one display object and drops together; the object may go first.
class HeldListeners {
 public:
  HeldListeners() = default;
  HeldListeners(const HeldListeners&) = delete;
  HeldListeners& operator=(const HeldListeners&) = delete;
  ~HeldListeners() { clear(); }

  // Listening on another object first drops what was held on the last one.
  void add(rt::DisplayObject& on, const std::string& type, rt::Listener listener);
  void clear();

 private:
  rt::DisplayObject* on_ = nullptr;
  std::shared_ptr<const bool> alive_;
  std::vector<rt::ListenerId> ids_;
};

}  // namespace lexmoor
