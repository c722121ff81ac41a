#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>

#include "games/lexmoor/FlattenedDialog.h"

namespace lexmoor {

class SubmitButton;

// A yes/no dialog: title, message and two answer buttons over flattened art, made for one
// showing. `play_mc` dismisses, `save_mc` accepts; "rateDone" says it has left the display.
class QuestionDialog : public FlattenedDialog {
 public:
  static constexpr const char* RATE_DONE = "rateDone";
  // Title, message, dismiss label, accept label.
  using Texts = std::array<const char*, 4>;

  ~QuestionDialog() override;

  void dispose();

  const std::shared_ptr<SubmitButton>& playButton() const { return play_; }
  const std::shared_ptr<SubmitButton>& saveButton() const { return save_; }

 protected:
  QuestionDialog(Lexmoor& sp, const char* symbol, const std::map<std::string, Texts>& dialogTexts, std::string status);

  // The answers; each ends with fadeOut().
  virtual void accept() = 0;
  virtual void dismiss() { fadeOut(); }
  // After leaving the display, before "rateDone".
  virtual void left() {}
  // After "rateDone".
  virtual void closed() = 0;
  void fadeOut();

 private:
  void chooseLanguage() override;

  const std::map<std::string, Texts>& dialogTexts_;
  std::string status_;
  std::shared_ptr<SubmitButton> play_, save_;
};

}  // namespace lexmoor
