/*
 * Takes the game from a bare stage to a running controller. Reaching the stage starts a one-shot
 * timer; its tick fixes the design size, scales the root and plays the splash, and the splash's
 * "finish" event builds the controller. The order matters, because the controller is constructed
 * from the screen statics that the tick writes.
 */
#include "games/lexmoor/LexmoorMain.h"

#include <algorithm>

#include "ads/SmaatoProvider.h"
#include "common/ui/buttons/BaseButton.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "nativeExtensions/myAD/MyAD.h"
#include "runtime/art/Symbols.h"
#include "runtime/device/NativeApplication.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/Timer.h"

namespace lexmoor {

// Sorts by height over width: 800 x 1280 gives 1.6 and so 1067, 750 x 1334 gives about 1.78 and so
// 1136. Everything below 1.53, landscape included, gets 960.
double LexmoorMain::designHeightFor(double width, double height) {
  const double r = height / width;
  if (r >= 1.53 && r <= 1.68) return 1067;
  if (r > 1.68) return 1136;
  return 960;
}

LexmoorMain::LexmoorMain(rt::Stage& stage) {
  setName("root");
  splash1_ = rt::Symbols::create("Intro");
  splash2_ = rt::Symbols::create("Intro");
  astage = &stage;
  BaseButton::qualityStage = &stage;
  if (this->stage()) init();
  else
    addEventListener("addedToStage", [this](rt::Event&) {
      // The event can come again if the root is re-added; a set timer shows that the start is
      // already under way.
      if (!startTimer_) init();
    });
}

LexmoorMain::~LexmoorMain() {
  if (BaseButton::qualityStage == astage) BaseButton::qualityStage = nullptr;
}

void LexmoorMain::init() {
  astage->setQuality(rt::StageQuality::Low);
  startTimer_ = std::make_unique<rt::Timer>(1100, 1);
  startTimer_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { resize(); });
  startTimer_->start();
}

void LexmoorMain::resize() {
  const double w = astage->stageWidth(), h = astage->stageHeight();
  screenWidthOrig = 640;
  // One of three exact whole numbers, so the equality tests below are reliable on a double.
  screenHeightOrig = designHeightFor(w, h);
  ThemeInstance::oldScreen = screenHeightOrig != 1067;
  isIPHONE5 = screenHeightOrig == 1136;
  extraScale_ = screenHeightOrig == 1067 ? 0 : 0.25;
  const bool portrait = w < h;
  auto shown = portrait ? splash2_ : splash1_;
  auto hidden = portrait ? splash1_ : splash2_;
  layoutSplash(*shown);
  addChild(shown);
  addChild(hidden);
  hidden->setVisible(false);
  setScaleX(w / 640);
  setScaleY(h / screenHeightOrig);
  // The listener sits on splash1_ even when portrait hides it, so the start does not depend on
  // orientation.
  splash1_->addEventListener("finish", [this](rt::Event&) { finishTween(); });
  splash1_->play();
}

void LexmoorMain::layoutSplash(rt::MovieClip& splash) const {
  auto picture = splash.getChildByName("picture");
  if (!picture) return;
  const auto bounds = picture->getBounds(picture.get());
  if (bounds.width <= 0 || bounds.height <= 0) return;
  // The larger ratio makes the picture cover both axes. A 640 x 960 picture on a height of 1136
  // gets 1.183 + 0.25 = 1.433, which puts its top at 568 - 688 = -120.
  const double s = std::max(screenHeightOrig / bounds.height, 640 / bounds.width) + extraScale_;
  picture->setScaleX(s);
  picture->setScaleY(s);
  // Subtracting the scaled bounds origin centres the picture even when its registration point is
  // not its top left corner.
  picture->setX(320 - bounds.width * s / 2 - bounds.x * s);
  picture->setY(screenHeightOrig / 2 - bounds.height * s / 2 - bounds.y * s);
}

void LexmoorMain::finishTween() {
  // A repeated "finish" must not build a second controller; the splash pointers are also null by
  // then.
  if (controller_) return;
  MyAD myAD;
  SmaatoProvider::countryCode = MyAD::countryCode().value_or("none");
  // Without a device extension there is no social network to start.
  auto container = std::make_shared<rt::Sprite>();
  container->setName("keepOnTop");
  controller_ = std::make_shared<Lexmoor>(screenWidthOrig, screenHeightOrig, container);
  controller_->construct();
  for (auto* splash : {&splash1_, &splash2_}) {
    (*splash)->stop();
    if ((*splash)->parent() == this) removeChild(*splash);
  }
  // Has to follow the loop above, since it moves both pointers out.
  releaseSplashes();
  controller_->setX(0);
  controller_->setY(0);
  finalInit();
}

// The splash is shown once a run. This runs inside the splash's own frame script, so the clips
// go at the next frame, once that script has returned.
void LexmoorMain::releaseSplashes() {
  // Shared, so the clips live on in the listener after this method returns. The listener's id is
  // shared too, as it is known only once addFrameListener has returned.
  auto gone = std::make_shared<std::vector<std::shared_ptr<rt::MovieClip>>>();
  gone->push_back(std::move(splash1_));
  gone->push_back(std::move(splash2_));
  // A frame listener only ever runs on the scheduler it was added to: a new one drops it.
  auto id = std::make_shared<rt::ListenerId>(0);
  *id = rt::Scheduler::instance().addFrameListener([id, gone] {
    gone->clear();
    rt::Scheduler::instance().removeFrameListener(*id);
  });
}

void LexmoorMain::finalInit() {
  addChild(controller_);
  auto& app = rt::NativeApplication::instance();
  // The application's listeners may outlast this root; a weak pointer keeps them from holding the
  // controller alive, and later events then do nothing.
  std::weak_ptr<Lexmoor> weak = controller_;
  app.addEventListener("activate", [weak](rt::Event& e) {
    if (auto c = weak.lock()) c->focusIn(&e);
  });
  app.addEventListener("deactivate", [weak](rt::Event& e) {
    if (auto c = weak.lock()) c->focusOut(&e);
  });
}

}  // namespace lexmoor
