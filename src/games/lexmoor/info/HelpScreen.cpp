/*
 * Shows a help page whose time on stage is bracketed by a stopwatch pause and resume. The
 * constructor lifts the back button out of the art, keeps it live and then redraws the page. A tap
 * fades the window out and removes it, and leaving the stage announces DONE_HELP.
 */
#include "games/lexmoor/info/HelpScreen.h"

#include "common/ui/EditorArt.h"
#include "common/ui/buttons/BackButton.h"
#include "common/ui/buttons/TapButton.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/context/PlacedLook.h"
#include "games/lexmoor/over/StopwatchAccess.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"

namespace lexmoor {

namespace {
constexpr double kScale = 1.3, kAnchorX = 224, kAnchorY = 300;
}

HelpScreen::HelpScreen(Lexmoor& sp)
    : FlattenedDialog(sp, rt::Symbols::create("HelpScreen"),
                      {kScale, kAnchorX, kAnchorY,
                       [](double, double h) { return rt::Point{-10 - kScale * kAnchorX, -10 - 0.65 * h}; }, 1, true}) {
  setName("helpScreen");
  if (auto place = EditorArt::clip(*art(), "back_mc")) {
    back_ = PlacedLook::become<BackButton>(place, "BackButton");
    art()->removeChild(back_.get());
    // Out of the art, the button has to carry kScale itself, in size and in x: an x of 20 becomes
    // 26.
    back_->setScaleX(back_->scaleX() * kScale);
    back_->setScaleY(back_->scaleY() * kScale);
    back_->setX(back_->x() * kScale);
    back_->setY(flattened()->y() + 24);
    keepLive({back_});
    back_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { back(); });
  }
  redraw();

  addEventListener("addedToStage", [this](rt::Event& e) {
    if (e.target != this) return;
    StopwatchAccess::pause(sp_);
    Lexmoor::menuStatus = "helpScreen";
    if (auto* st = stage()) st->setFocus(shared_from_this());
    fadeTo(1, 0.5);
  });
  addEventListener("removedFromStage", [this](rt::Event& e) {
    if (e.target != this) return;
    // Resumed before the announcement, because a listener may dispose the window in response.
    StopwatchAccess::resume(sp_);
    dispatchEvent(DONE_HELP);
  });
}

HelpScreen::~HelpScreen() = default;

void HelpScreen::back() {
  fadeTo(0, 0.4, [this] {
    // The owner disposes and drops the window on "doneHelp"; it must last to the end here.
    auto keep = shared_from_this();
    removeFromParent();
    sp_.mainScreen();
  });
}

// Call this after the window has left the stage: it also removes the handler that resumes the
// stopwatch and sends DONE_HELP.
void HelpScreen::dispose() {
  if (back_) {
    back_->removeEventListeners(TapButton::INTERACTION);
    back_->dispose();
  }
  removeAllEventListeners();
  disposeBitmap();
}

}  // namespace lexmoor
