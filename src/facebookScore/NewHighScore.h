#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/ui/StageKeys.h"
#include "runtime/display/MovieClip.h"

namespace rt {
class Bitmap;
class BitmapData;
class Stage;
}  // namespace rt

namespace lexmoor {

class AltButton;
class BackButton;
class FacebookScreen;
class Lexmoor;
class NewButton;
class RegHighScore;
class SocialLogin;

// The high-score dialog: a page per difficulty with its Local and Online lists, stepped through
// with Previous and Next; the social mode shows the friends' tournament in its place.
class NewHighScore : public rt::MovieClip {
 public:
  static constexpr const char* HISCORE_DONE = "hiscoredone";
  static inline rt::Stage* astage = nullptr;
  static inline Lexmoor* _sp2 = nullptr;
  // The texts of the score screens, by interface language, each a positional array: [0] title,
  // [1] Local / Online, [2] column heads, [3], [4], [5] the three difficulty names, [6] the
  // tournament's texts, [7] the login panel's messages.
  static const nlohmann::json dialogTexts;
  // The entry of dialogTexts for that language (English for an unknown code).
  static const nlohmann::json& textsFor(const std::string& language);
  static inline int indi = 0;  // the difficulty shown
  static constexpr int difficulties = 3;
  static inline bool isFacebookOld = false;
  // The name of difficulty 0, 1 or 2 in the interface language (English for an unknown code).
  static std::string difficultyName(const std::string& language, int difficulty);

  explicit NewHighScore(Lexmoor& controller);
  ~NewHighScore() override;

  void loadOldIfPossible();
  // A finished puzzle's saved result, for the page of the difficulty it was played in.
  void add(const std::string& name, double score, double path, double time);
  void onlineLoaded(int ind);

  void showLocal();
  void showOnline();
  void showNext();
  void showPrev();
  void gotoRegular();
  void gotoFacebook();
  void showFacebookScores(const std::string& kind = "");
  void showFacebookScoresOld();
  void postScoreStory(std::optional<std::string> topPlace = std::nullopt);
  void postTournamentStory(std::optional<std::string> topPlace = std::nullopt);
  void showOldScore();
  void done();
  void focusIn();
  // The back or left-arrow key while the high scores are shown, either edge: consumed, and the
  // state left for play; the caller closes its dialog.
  static bool takeBackKey(rt::Event& event);

  // The page header each page draws for itself, and the list chosen (Online when true).
  std::shared_ptr<rt::MovieClip> content;
  bool online = false;
  bool isFacebook = false;
  std::array<std::shared_ptr<RegHighScore>, difficulties> regScores;
  // This week's tournament panel; none without a social network.
  std::shared_ptr<FacebookScreen> facebookScr, facebookScrOld;
  std::unique_ptr<SocialLogin> social;
  std::shared_ptr<AltButton> facebookLog;

  // The buttons, by their part: Local, Online, Back, Previous, Next, Social, Users, Cancel and
  // Last scores.
  std::shared_ptr<NewButton> localButton, onlineButton, prevButton, nextButton, socialButton, usersButton,
      cancelButton, lastScoresButton;
  std::shared_ptr<BackButton> backButton;
  RegHighScore& page(int index) const { return *regScores[static_cast<std::size_t>(index)]; }

 private:
  void showme();
  void hideme();
  void afterDifficultyChange();
  void step(int by);
  void putOnTop(const std::shared_ptr<rt::DisplayObject>& child);
  void flattenArt();
  void takeAllPagesOff();
  void listenForPanels();
  void takeOff(const std::shared_ptr<rt::DisplayObject>& child);

  Lexmoor& controller_;
  std::shared_ptr<rt::BitmapData> backgroundPixels_;
  std::shared_ptr<rt::Bitmap> background_;
  StageKeys keys_;
  rt::ListenerId activation_ = 0;
  rt::ListenerId scrLoaded_ = 0, oldLoaded_ = 0;
  bool errorReload = false;
  bool closing_ = false;
};

}  // namespace lexmoor
