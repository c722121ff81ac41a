#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Bitmap;
class BitmapData;
class MovieClip;
class TextField;
class Timer;
}  // namespace rt

namespace lexmoor {

class Lexmoor;
class SubmitButton;

// Closes every puzzle: records the finish, shows time and hints, and for a finish without hints
// with the stopwatch shown computes the score and lets the player save it under a name.
// Everything happens when the controller adds it; "resultsDone" says it has left the display.
class ResultsDialog : public rt::Sprite {
 public:
  static constexpr const char* RESULTS_DONE = "resultsDone";
  static constexpr std::size_t kMaxNameLength = 20;
  static const std::array<const char*, 7> kLanguages;
  // Per language: [0] Play, [1] Save, [2] Play Again, [3] units, [4] hint phrases,
  // [5] not measured, [6] points.
  static const nlohmann::json dialogTexts;

  // The score of w words found in t seconds (one decimal), as an integer-valued double.
  static double score(double words, double seconds);
  // The nearest whole number to score / 50, halves upward, as every screen shows a score.
  static long long shownPoints(double score);
  static std::string pointsText(const nlohmann::json& texts, double score);
  // The stopwatch's time to one decimal, halves upward.
  static double finishTime(double stopwatchTime);
  static std::string timeText(const nlohmann::json& texts, double seconds);
  static std::string hintText(const nlohmann::json& texts, int hints);
  // The time as the tournament takes it: shortest decimal, whole seconds above 1000 s.
  static std::string tournamentTime(double seconds);
  static bool showsScorePanel(int hints, bool stopwatchShown) { return hints == 0 && stopwatchShown; }
  // A name as it may be stored and sent: no control characters, at most kMaxNameLength characters.
  static std::string cleanName(const std::string& name);
  // Stamps "showninterstitial" with the time now when it holds none or one older than 12 hours.
  static void stampShownInterstitial();

  explicit ResultsDialog(Lexmoor& sp);
  ~ResultsDialog() override;

  void close();
  void dispose();

  double currentScore() const { return score_; }
  bool scorePanelShown() const;
  std::shared_ptr<rt::MovieClip> scorePanel() const;
  std::shared_ptr<rt::MovieClip> finishPanel() const;
  std::shared_ptr<rt::TextField> nameField() const;
  std::shared_ptr<SubmitButton> playButton() const;
  std::shared_ptr<SubmitButton> saveButton() const;
  std::shared_ptr<SubmitButton> playAgainButton() const;

 private:
  struct Panels {
    std::shared_ptr<rt::MovieClip> best, hint;
    std::shared_ptr<SubmitButton> play, save, playAgain;
    std::shared_ptr<rt::TextField> input, name;
  };

  void showing();
  void leaving();
  void selectLanguage();
  void checkName();
  void save();
  void play();
  void fadeOut(std::function<void()> then);
  const Panels* current() const;

  Lexmoor& sp_;
  std::shared_ptr<const bool> spAlive_;
  std::shared_ptr<rt::MovieClip> art_;
  std::map<std::string, Panels> panels_;
  std::shared_ptr<rt::BitmapData> windowPixels_;
  std::shared_ptr<rt::Bitmap> window_;
  std::unique_ptr<rt::Timer> nameCheck_;
  rt::ListenerId languageListener_ = 0;
  double score_ = -1;
  double time_ = 0, moves_ = 0;
  std::string rememberedName_;
};

}  // namespace lexmoor
