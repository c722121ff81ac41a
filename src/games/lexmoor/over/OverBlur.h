#pragma once
#include <memory>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace rt {
class Bitmap;
class BitmapData;
class SharedObject;
}  // namespace rt

namespace lexmoor {

class DonationScreen;
class InfoDialog;
class InfoLight;
class Lexmoor;
class MainMenuButton;
class RedCrossLight;
class ResultButton;

// Every puzzle starts under this overlay and a pause returns to it: a blurred picture of the
// puzzle with the stopwatch stopped, one big "Start" / "Continue" button and a bar of small
// buttons. The very first tap of an installation leads into the tutorial instead of play.
class OverBlur : public rt::MovieClip {
 public:
  explicit OverBlur(Lexmoor& sp);
  ~OverBlur() override;

  // Draws blurLayer into the picture and blurs it; type 0 is a new puzzle ("Start"), 1 a
  // restored or paused one ("Continue"). atOnce has no effect.
  void recreate(const std::shared_ptr<rt::DisplayObject>& blurLayer, int type = 0, bool atOnce = false);
  // Whether the calculating window should close the long way; nothing stores a yes.
  bool isWait() const;

  int type() const { return type_; }
  const std::shared_ptr<MainMenuButton>& lastButt() const { return lastButt_; }
  const std::shared_ptr<rt::MovieClip>& socLight() const { return socLight_; }
  const std::shared_ptr<rt::MovieClip>& socDark() const { return socDark_; }
  const std::shared_ptr<rt::Bitmap>& fader() const { return fader_; }
  // Shows or hides the information button's mark that a challenge waits.
  void infoActive(bool active);
  const std::shared_ptr<InfoDialog>& infoDialog() const { return infoDialog_; }
  const std::shared_ptr<InfoLight>& infoButton() const { return info_; }

 private:
  struct Bar {
    std::shared_ptr<rt::MovieClip> clip;
    std::vector<std::shared_ptr<ResultButton>> buttons;
  };
  // Page and profile are the bar's two button classes, each also the name of its look.
  template <typename Page, typename Profile>
  Bar makeBar(const char* symbol, const char* page, const char* profile);
  void showing();
  void tapped();
  void blackHeld();
  void leave(bool tutorial);
  void setScene(bool shown);
  void openInfo();
  void openMakerPage();
  void openMakerProfile();

  Lexmoor& sp_;
  std::shared_ptr<rt::BitmapData> blurPixels_;
  std::shared_ptr<rt::Bitmap> blur_;
  std::shared_ptr<rt::DisplayObject> scratch_;
  std::shared_ptr<rt::MovieClip> socLight_, socDark_;
  Bar light_, dark_;
  std::shared_ptr<RedCrossLight> redcross_;
  std::shared_ptr<DonationScreen> donation_;
  std::shared_ptr<InfoLight> info_;
  std::shared_ptr<InfoDialog> infoDialog_;
  std::shared_ptr<rt::Sprite> fader2_;  // the dark layer behind the information screen
  std::shared_ptr<MainMenuButton> lastButt_;
  rt::ListenerId onButton_ = 0;
  std::shared_ptr<rt::Bitmap> fader_;
  std::shared_ptr<rt::SharedObject> contextFirst_;
  std::shared_ptr<rt::SharedObject> alloverFirstStart_;
  int type_ = 0;
  bool firstTime_ = true;
  bool leaving_ = false;
};

}  // namespace lexmoor
