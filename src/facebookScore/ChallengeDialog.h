#pragma once
#include <map>
#include <memory>
#include <string>

#include "games/lexmoor/FlattenedDialog.h"

namespace rt {
class Sprite;
}

namespace lexmoor {

class TimeOverPlayAgain;

// "You challenged" and the friend's name, with one button: the confirmation of a challenge
// from a tournament row. Nothing is sent anywhere. "resultsDone" when it leaves the display.
class ChallengeDialog : public FlattenedDialog {
 public:
  static constexpr const char* RESULTS_DONE = "resultsDone";
  // The message line and the button, by interface language.
  static const std::map<std::string, std::pair<std::string, std::string>> dialogTexts;

  ChallengeDialog(Lexmoor& sp, const std::string& friendName);
  ~ChallengeDialog() override;
  void close();
  void dispose();
  std::string message() const;
  const std::shared_ptr<TimeOverPlayAgain>& button() const { return button_; }

  // The controller the confirmations open over; set once it exists.
  static inline Lexmoor* controller = nullptr;
  static inline std::shared_ptr<ChallengeDialog> challengeScreen;
  // Opens the confirmation over the challenge dimmer; the further arguments are not used.
  static void showChallenge(const std::string& aname, const std::string& challFacebook = "",
                            const std::string& oppName = "", const std::string& oppFace = "");
  static void challengeDone();
  static void showFader();
  static void hideFader();
  static std::shared_ptr<rt::Sprite> fader();

 private:
  // The art is built once: the layout is measured on the art that is drawn.
  ChallengeDialog(Lexmoor& sp, const std::string& friendName, const std::shared_ptr<rt::MovieClip>& built);
  void chooseLanguage() override {}
  std::string name_;
  std::shared_ptr<TimeOverPlayAgain> button_;
};

}  // namespace lexmoor
