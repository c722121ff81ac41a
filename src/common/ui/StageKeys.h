#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class Stage;
}

namespace lexmoor {

// Key-down and key-up listeners a screen keeps on the stage while it is shown.
class StageKeys {
 public:
  using Handler = std::function<void(rt::Event& event, bool down)>;
  ~StageKeys() { clear(); }
  void listen(rt::Stage& stage, Handler handler);
  void clear();

 private:
  rt::Stage* stage_ = nullptr;
  std::shared_ptr<const bool> alive_;
  std::vector<rt::ListenerId> ids_;
};

}  // namespace lexmoor
