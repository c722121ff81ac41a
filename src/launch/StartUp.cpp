#include "launch/StartUp.h"

#include "launch/TestStage.h"
#include "runtime/host/Host.h"

namespace lexmoor {

void startUp(rt::Host& host) {
  auto root = std::make_shared<TestStage>(host.stage().stageWidth(), host.stage().stageHeight());
  root->setName("root");
  host.stage().addChild(root);
  host.setDumpProvider([weak = std::weak_ptr<TestStage>(root)] {
    auto r = weak.lock();
    return r ? r->state() : nlohmann::json();
  });
}

}  // namespace lexmoor
