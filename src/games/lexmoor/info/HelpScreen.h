#pragma once
#include <memory>

#include "games/lexmoor/FlattenedDialog.h"

namespace lexmoor {

class BackButton;

// The help page of the interface language, with a back button; made for one showing. The time
// spent reading does not count on the stopwatch.
class HelpScreen : public FlattenedDialog {
 public:
  static constexpr const char* DONE_HELP = "doneHelp";

  explicit HelpScreen(Lexmoor& sp);
  ~HelpScreen() override;

  void dispose();
  const std::shared_ptr<BackButton>& backButton() const { return back_; }

 private:
  void chooseLanguage() override { showLanguageChild(); }
  void back();

  std::shared_ptr<BackButton> back_;
};

}  // namespace lexmoor
