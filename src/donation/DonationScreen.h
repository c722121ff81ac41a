#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.h"

namespace rt {
class Bitmap;
class SharedObject;
class Timer;
}  // namespace rt

namespace lexmoor {

class CloseButton;
class Lexmoor;
class ScoreServerRequest;
class Thermometer;

// How far the donations have come toward their target: a title, a body text fitted to its
// screen class, and a bar with a percentage. The overlay builds it once and adds it on a tap of
// its charity button; it slides up, and its close button slides it away again. The figures come
// from the score server's "readdonations" and are kept in "donation" for the next start.
class DonationScreen : public rt::MovieClip {
 public:
  static constexpr const char* STORE_NAME = "donation";
  static constexpr double kFitStepMs = 80;
  static constexpr double kRetryMs = 600000;
  // The fitting stops here and shows the body, fitting or not.
  static constexpr double kSmallestBodySize = 12;

  // [title, body, word for "of", loading text] per interface language; filled by every
  // construction.
  static inline std::map<std::string, std::array<std::string, 4>> dialogTexts;

  explicit DonationScreen(Lexmoor& sp);
  ~DonationScreen() override;

  double collectedMoney() const { return collectedMoney_; }
  double totalMoney() const { return totalMoney_; }
  const std::shared_ptr<Thermometer>& thermometer() const { return thermometer_; }
  const std::shared_ptr<CloseButton>& closeButton() const { return closeButton_; }
  const std::shared_ptr<rt::Bitmap>& title() const { return title_; }
  // Null while the fitting goes on.
  const std::shared_ptr<rt::Bitmap>& text() const { return text_; }
  // What the thermometer says now.
  std::string percentText() const;
  bool retryPending() const;
  std::size_t requestsInFlight() const { return requests_.size(); }

 private:
  struct ClassLayout {
    int frame;
    const char* close;
    const char* thermometer;
    double titleY, firstBodySize, bodyHeightLimit, bodyCentreY;
  };
  static const ClassLayout& layoutOfScreenClass();
  static void fillTexts();

  void refreshTexts();
  void fitStep();
  void sendRequest();
  void answered(ScoreServerRequest& request);
  void failed(ScoreServerRequest& request);
  void forget(ScoreServerRequest& request);
  void showing();
  void close();
  void disposeBitmap(std::shared_ptr<rt::Bitmap>& bitmap);
  double screenWidth() const;

  Lexmoor& sp_;
  const ClassLayout& layout_;
  std::shared_ptr<rt::SharedObject> store_;
  std::shared_ptr<Thermometer> thermometer_;
  std::shared_ptr<CloseButton> closeButton_;
  std::shared_ptr<rt::Bitmap> title_, text_;
  std::array<std::string, 4> dialog_;
  double collectedMoney_ = -1, totalMoney_ = -1;
  std::string oldstatus_;
  std::unique_ptr<rt::Timer> fitTimer_, retryTimer_;
  std::vector<std::shared_ptr<ScoreServerRequest>> requests_;
  rt::ListenerId onNewLanguage_ = 0;
  std::shared_ptr<const bool> spAlive_;
};

}  // namespace lexmoor
