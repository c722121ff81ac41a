/*
 * Puts a LexmoorMain on the host's stage and registers a dump provider that holds it weakly,
 * answering null JSON once it is gone.
 */
#include "launch/StartUp.h"

#include "games/lexmoor/LexmoorMain.h"
#include "launch/GameDump.h"
#include "runtime/host/Host.h"

namespace lexmoor {

void startUp(rt::Host& host) {
  auto root = std::make_shared<LexmoorMain>(host.stage());
  host.stage().addChild(root);
  host.setDumpProvider([weak = std::weak_ptr<LexmoorMain>(root)] {
    auto r = weak.lock();
    return r ? gameDump(*r) : nlohmann::json();
  });
}

}  // namespace lexmoor
