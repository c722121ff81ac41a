#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/net/URLRequest.h"

namespace rt {
class Bitmap;
class HiddenWebView;
class Loader;
class Timer;
class URLLoader;
}  // namespace rt

namespace lexmoor {

class InternetIPProvider;

// An image banner from the outside ad service. It learns the web view's user agent through a
// hidden web view, asks for an ad at every show check, shows one picture at a time stretched to
// the banner size and opens the ad's link on a tap. The game itself builds none; its country
// code is what the score lists send with a score.
class SmaatoProvider : public rt::Sprite {
 public:
  // "non" until the start-up copies the device bridge's answer in.
  static std::optional<std::string> countryCode;
  // The agent, escaped for the query, once learnt; shared by every provider of a run.
  static inline std::optional<std::string> myUserAgent;

  static constexpr double kFirstCheckMs = 20000;
  static constexpr double kShowMs = 25000;
  static constexpr double kEmptyMs = 10000;
  static constexpr double kMaxWaitMs = 23000;
  static constexpr double kUserAgentRetryMs = 3717;
  static constexpr double kRefreshMs = 55000;
  // The hidden web view runs no scripts, so a location without the agent never gains it.
  static constexpr int kMaxUserAgentChecks = 20;
  static constexpr int kMaxPictureHeight = 120;
  static constexpr std::size_t kMaxPicturePixels = 1 << 20;
  static constexpr std::size_t kMaxAnswerBytes = 64 * 1024;
  static constexpr std::size_t kMaxBeacons = 5;

  SmaatoProvider(std::int64_t pubID, std::int64_t adID, std::string siteID, bool isIPAD = false,
                 double refreshFrequency = 33);
  ~SmaatoProvider() override;

  // Rebuilds the query text and the ad request.
  void refreshURL();
  // Sends the ad request once the user agent is known.
  void requestSmaatoAd();
  // Stops the timers, loads and web views; the banner shows nothing afterwards.
  void dispose();

  // The page whose location carries the user agent: redirect.html at the score server's host.
  static std::string redirectPage();
  // The agent a decoded location carries, when it carries one.
  static std::optional<std::u16string> agentOf(std::u16string_view decodedLocation);

  bool isIPAD() const { return isIPAD_; }
  double dimensionX() const { return dimensionX_; }
  double dimensionY() const { return dimensionY_; }
  const std::string& url() const { return url_; }
  const rt::URLRequest& smaatoRequest() const { return smaatoRequest_; }
  const std::optional<std::string>& myIP() const { return myIP_; }
  const std::shared_ptr<rt::Bitmap>& thePic() const { return thePic_; }
  const std::shared_ptr<rt::Bitmap>& thePic1() const { return thePic1_; }
  const std::string& clickURL() const { return smaatoClickURL_; }
  const std::string& clickURL1() const { return smaatoClickURL1_; }
  std::size_t beaconViews() const { return loadersRef_.size(); }
  bool adRequestPending() const;
  bool pictureAwaited() const { return pictureAwaited_; }
  int userAgentChecks() const { return userAgentChecks_; }
  InternetIPProvider* internetProvider() const { return internetProvider_.get(); }
  double refreshFrequency() const { return refreshFrequency_; }
  const std::string& siteID() const { return sideID_; }

 private:
  void webvToStage();
  void useragentComplete();
  void onSmaatoReqAdLoaderComplete();
  void picloaded();
  void checkShow();
  void onSmaatoAdClicked();
  void fireBeacons(const std::vector<std::string>& beacons);

  bool isIPAD_;
  double dimensionX_ = 640, dimensionY_ = 100;
  double refreshFrequency_;
  std::int64_t pID_, aID_;
  std::string sideID_;
  std::optional<std::string> uuid_;
  std::optional<std::string> myIP_;
  std::string url_;
  rt::URLRequest smaatoRequest_;
  std::unique_ptr<rt::URLLoader> smaatoReqAdURLLoader_;
  std::string smaatoClickURL1_, smaatoClickURL_;
  std::vector<std::unique_ptr<rt::HiddenWebView>> loadersRef_;
  std::unique_ptr<rt::Loader> myLoader_;
  bool pictureAwaited_ = false;
  // Beacons of the answer whose picture is loading, and of the waiting picture: reported when
  // that picture is shown, never for one dropped unseen.
  std::vector<std::string> loadingBeacons_, waitingBeacons_;
  std::shared_ptr<rt::Bitmap> thePic1_, thePic_;
  double pic1Time_ = 0;  // monotonic
  std::unique_ptr<rt::HiddenWebView> webView_;
  int userAgentChecks_ = 0;
  std::unique_ptr<InternetIPProvider> internetProvider_;
  std::unique_ptr<rt::Timer> refreshIP_, checkTimer_, retriggerRetrieve_;
};

}  // namespace lexmoor
