#pragma once
#include <memory>
#include <string>

#include "common/ui/buttons/BaseButton.h"
#include "doubles/RecordedBrowser.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/store/SharedObject.h"
#include "runtime/time/Scheduler.h"
#include "support/TestSupport.h"

namespace lexmoor::test {

// A controller of the tall class, in English, with a recorded browser. The screens under test
// stand in `layer` on the stage; the controller itself stays off the display, so no puzzle
// cycle runs beside them.
class ScreenFixture : public RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    useScreenClass(1136);
  }
  void TearDown() override {
    layer.reset();
    sp.reset();
    stage.reset();
    LexmoorMain::astage = nullptr;
    BaseButton::qualityStage = nullptr;
    Settings::chosenLanguage = "en";
    Lexmoor::menuStatus = "inGame";
    RuntimeFixture::TearDown();
  }

  void useScreenClass(int height) {
    LexmoorMain::isIPHONE5 = height == 1136;
    ThemeInstance::oldScreen = height != 1067;
    stage = std::make_shared<rt::Stage>(640, height);
    LexmoorMain::astage = stage.get();
    BaseButton::qualityStage = stage.get();
    sp = std::make_shared<Lexmoor>(640, height, nullptr);
    if (constructController) sp->construct();
    layer = std::make_shared<rt::Sprite>();
    stage->addChild(layer);
  }

  static void advance(double ms) { rt::Scheduler::instance().advance(ms); }
  void tap(double x, double y) {
    stage->pointerDown(x, y);
    advance(20);
    stage->pointerUp(x, y);
  }
  void store(const std::string& name, const nlohmann::json& state) {
    auto object = rt::SharedObject::getLocal(name);
    object->setState(state);
  }

  // False leaves the controller without its screens (and its overlay's charity screen).
  bool constructController = true;
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<Lexmoor> sp;
  std::shared_ptr<rt::Sprite> layer;
  RecordedBrowser browser;
};

}  // namespace lexmoor::test
