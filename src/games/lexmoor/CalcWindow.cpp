/*
 * Shows the calculating window as a flattened bitmap that fades in whenever it reaches the stage
 * and sets the menu status to "calculating". Both ways of closing share one fade and differ only
 * in whether the main screen is called afterwards.
 */
#include "games/lexmoor/CalcWindow.h"

#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/Settings.h"
#include "runtime/art/Symbols.h"

namespace lexmoor {

namespace {
constexpr double kScale = 1.3, kAnchorX = 223, kAnchorY = 146;
}

// The corner ignores the art's size: with these constants it is always (-299.9, -199.8).
CalcWindow::CalcWindow(Lexmoor& sp)
    : FlattenedDialog(sp, rt::Symbols::create("CalcWindow"),
                      {kScale, kAnchorX, kAnchorY,
                       [](double, double) { return rt::Point{-10 - kScale * kAnchorX, -10 - kScale * kAnchorY}; }}) {
  setName("calcWindow");
  redraw();
  // Redrawn even while hidden, so the next puzzle's window already speaks the new language.
  onLanguage_ = sp_.addEventListener(Settings::NEW_LANGUAGE, [this](rt::Event&) { redraw(); });
  addEventListener("addedToStage", [this](rt::Event& e) {
    if (e.target != this) return;
    Lexmoor::menuStatus = "calculating";
    fadeTo(1, 0.2);
  });
}

// The listener captures this, so it must not outlive the window.
CalcWindow::~CalcWindow() { sp_.removeEventListener(onLanguage_); }

void CalcWindow::close() { fadeOut(true); }

void CalcWindow::close2() { fadeOut(false); }

void CalcWindow::fadeOut(bool backToMainScreen) {
  fadeTo(0, 0.4, [this, backToMainScreen] {
    // The window is off the display before mainScreen() runs, and neither happens until the fade
    // has ended.
    removeFromParent();
    if (backToMainScreen) sp_.mainScreen(true);
  });
}

}  // namespace lexmoor
