#pragma once
#include "games/lexmoor/FlattenedDialog.h"
#include "runtime/events/EventDispatcher.h"

namespace lexmoor {

// "A new puzzle is being calculated": one window for the whole run, shown over the calculating
// layer while the generator works.
class CalcWindow : public FlattenedDialog {
 public:
  explicit CalcWindow(Lexmoor& sp);
  ~CalcWindow() override;

  // Fade out, leave the display, and hand the state back without touching the dimmer.
  void close();
  // Fade out and leave the display, nothing more.
  void close2();

 private:
  void chooseLanguage() override { showLanguageChild(); }
  void fadeOut(bool backToMainScreen);

  rt::ListenerId onLanguage_ = 0;
};

}  // namespace lexmoor
