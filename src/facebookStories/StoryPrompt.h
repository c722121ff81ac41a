#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/lexmoor/FlattenedDialog.h"

namespace lexmoor {

class SubmitButton;

// A share prompt: the window of the interface language with its text and the number, Yes and
// No. Yes posts the story through the high-score dialog; "resultsDone" says it has left the
// display. The texts are set once, at construction.
class StoryPrompt : public FlattenedDialog {
 public:
  static constexpr const char* RESULTS_DONE = "resultsDone";
  // [0] title, [1] before the number, [2] after it, [3] question, [4] Yes, [5] No.
  using Texts = std::map<std::string, std::vector<std::string>>;

  ~StoryPrompt() override;
  void dispose();
  void close();
  // What text_txt holds.
  std::string message() const;
  double myTop() const { return myTop_; }

 protected:
  StoryPrompt(Lexmoor& sp, const char* symbol, const Texts& texts, double myTop, std::string shownNumber,
              std::string status, double buttonGap);
  virtual void postFacebook() = 0;
  std::shared_ptr<rt::MovieClip> window() const { return window_; }

 private:
  // The art is built once: the layout is measured on the art that is drawn.
  StoryPrompt(Lexmoor& sp, const std::shared_ptr<rt::MovieClip>& built, const Texts& texts, double myTop,
              std::string shownNumber, std::string status, double buttonGap);
  void chooseLanguage() override {}

  double myTop_;
  std::string status_, oldStatus_;
  std::shared_ptr<rt::MovieClip> window_;
  std::shared_ptr<SubmitButton> yes_, no_;
};

// The score prompt: a place in the global 24-hour list made it into a top N.
class ScoreStory : public StoryPrompt {
 public:
  static const Texts dialogTexts;
  ScoreStory(Lexmoor& sp, double place);
  // The rounded top N of a 0-based place: tens up to 1000, hundreds up to 10000, and so on.
  static double getPlace(double place);
  // 1010 as "1010", 10100 as "10.1k", 11000 as "11k".
  static std::string makeMoneyString(double n);

 private:
  void postFacebook() override;
};

// The tournament prompt: first, second or third in last week's tournament among friends.
class TournamentStory : public StoryPrompt {
 public:
  static const Texts dialogTexts;
  // Throws std::invalid_argument("invalid position") outside 1 to 3.
  TournamentStory(Lexmoor& sp, double place);

 private:
  void postFacebook() override;
};

}  // namespace lexmoor
