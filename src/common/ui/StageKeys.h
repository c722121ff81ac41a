#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "common/ui/HeldListeners.h"

namespace rt {
class Stage;
}

namespace lexmoor {

// Key-down and key-up listeners a screen keeps on the stage while it is shown.
class StageKeys {
 public:
  using Handler = std::function<void(rt::Event& event, bool down)>;
  void listen(rt::Stage& stage, Handler handler);
  void clear() { listeners_.clear(); }

 private:
  HeldListeners listeners_;
};

}  // namespace lexmoor
